#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

namespace platform {

class Container;
class SceneObject;

/// A component that takes its collaborators from a container, into fields or through a method of its own.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

/// A registered service with a start step, which makes it an entry point of its scope.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

enum class Sharing {
    Single,    // one for the scope that registers it and all scopes below
    PerScope,  // a fresh one for each scope that asks
};

/// How to come by one service, and the types that it answers to.
struct Registration {
    std::string name;
    Sharing sharing = Sharing::Single;
    /// The pointer owns the service only if the container has made it.
    std::function<std::shared_ptr<void>(Container&)> create;
    std::map<size_t, void* (*)(void*)> casts;  // by TypeIndex
};

/// The services of one scope. They are made when first asked for, and end with it, the youngest first.
class Container final : public Referable {
public:
    Container(std::vector<std::unique_ptr<Registration>> registrations, Container* parent);
    ~Container() override;

    /// The service registered here or in a scope above. Throws if there is none.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(TypeIndex<T>(), typeid(T)));
    }

    /// Injects every component on and below `object`, active or not.
    void InjectHierarchy(SceneObject& object);
    /// This scope's own entry points, in registration order.
    std::vector<IStartable*> EntryPoints();

private:
    void* Resolve(size_t typeIndex, const std::type_info& type);
    void* InstanceOf(const Registration& registration);

    std::vector<std::unique_ptr<Registration>> _registrations;
    Ref<Container> _parent;
    std::vector<std::pair<const Registration*, std::shared_ptr<void>>> _instances;
    std::vector<const Registration*> _underConstruction;
};

}
