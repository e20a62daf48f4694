#pragma once

#include "platform/inject/LifetimeScope.h"

namespace platform {

class SceneLoader;

/// Builds the scope of each scene that loads, and runs its start steps.
/// Its parent is the marked one, or else the scope of a persistent scene.
class Scopes final : public Referable {
public:
    /// While one of these lasts, its scope is the parent of the scopes that are built.
    class ParentMark final : public Referable {
    public:
        explicit ParentMark(LifetimeScope& parent);

    private:
        friend class Scopes;
        Ref<LifetimeScope> _parent;
    };

    explicit Scopes(SceneLoader& scenes);

private:
    void BuildScope(Scene& scene);

    Ref<ParentMark> _mark;
    Ref<LifetimeScope> _persistent;
};

}
