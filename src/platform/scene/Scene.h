/*
 * Holds a scene's name, its build index and its list of root objects, and searches the trees below
 * those roots. The roots are plain pointers that the scene does not own; SceneObject, as a friend,
 * adds and removes them when an object is linked or unlinked. Searches go root by root in list
 * order, each tree depth first.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

/// A loaded scene: a name, and the root objects that go when it is unloaded.
class Scene final : public Referable {
public:
    Scene(std::string name, int buildIndex, bool persistent)
        : _name(std::move(name)), _buildIndex(buildIndex), _persistent(persistent) {}

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    /// A persistent scene outlives single-mode loads.
    bool IsPersistent() const { return _persistent; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    /// The first object, active or not, that `path` names.
    SceneObject* Find(std::string_view path) const {
        for (SceneObject* root : _roots) {
            if (SceneObject* found = root->MatchesPath(path) ? root : root->Find(path)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            // GetComponentsInChildren checks the switches of the objects below the one it is
            // called on, but not that object itself, so the root is checked here.
            if (!root->IsActive() && search == Search::ActiveOnly) continue;
            for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (const SceneObject* root : _roots) {
            if (!root->IsActive() && search == Search::ActiveOnly) continue;
            if (T* found = root->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

private:
    friend class SceneObject;

    std::string _name;
    int _buildIndex;
    bool _persistent;
    // Roots() hands out this very list, so copy it before doing anything that creates, moves or
    // destroys a root.
    std::vector<SceneObject*> _roots;
};

}
