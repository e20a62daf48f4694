/*
 * Finds services by type, searching from the asking scope upwards, and makes them on first use.
 * `Resolve` picks the registration and the scope that keeps the instance; `InstanceOf` returns the
 * kept one or creates it, which may call `Resolve` again for dependencies.
 */
#include "platform/inject/Container.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace platform {

Container::Container(std::vector<std::unique_ptr<Registration>> registrations, Container* parent)
    : _registrations(std::move(registrations)), _parent(parent) {}

Container::~Container() {
    while (!_instances.empty()) _instances.pop_back();
}

void Container::InjectHierarchy(SceneObject& object) {
    for (IInjectable* injectable : object.GetComponentsInChildren<IInjectable>(Search::IncludeInactive)) {
        injectable->Inject(*this);
    }
}

std::vector<IStartable*> Container::EntryPoints() {
    std::vector<IStartable*> entryPoints;
    for (const auto& registration : _registrations) {
        const auto cast = registration->casts.find(TypeIndex<IStartable>());
        if (cast == registration->casts.end()) continue;
        entryPoints.push_back(static_cast<IStartable*>(cast->second(InstanceOf(*registration))));
    }
    return entryPoints;
}

void* Container::Resolve(size_t typeIndex, const std::type_info& type) {
    if (typeIndex == TypeIndex<Container>()) return this;
    for (Container* scope = this; scope != nullptr; scope = scope->_parent.Get()) {
        for (const auto& registration : scope->_registrations) {
            const auto cast = registration->casts.find(typeIndex);
            if (cast == registration->casts.end()) continue;
            // A single service is made by its registering scope, so its dependencies are looked up
            // from there and not from the scope below that asked.
            Container& keeper = registration->sharing == Sharing::Single ? *scope : *this;
            // The stored pointer is to the registered type; the cast adjusts it to the requested
            // one.
            return cast->second(keeper.InstanceOf(*registration));
        }
    }
    throw std::logic_error("no " + TypeName(type) + " is registered");
}

void* Container::InstanceOf(const Registration& registration) {
    for (const auto& [madeFrom, instance] : _instances) {
        if (madeFrom == &registration) return instance.get();
    }
    // If A needs B and B needs A, the second request for A finds it here and throws instead of
    // recursing forever.
    if (std::ranges::find(_underConstruction, &registration) != _underConstruction.end()) {
        throw std::logic_error(registration.name + " depends on itself");
    }
    _underConstruction.push_back(&registration);
    try {
        std::shared_ptr<void> instance = registration.create(*this);
        _underConstruction.pop_back();
        return _instances.emplace_back(&registration, std::move(instance)).second.get();
    } catch (...) {
        // Without this, a later request after a failed construction would be mistaken for a cycle.
        _underConstruction.pop_back();
        throw;
    }
}

}
