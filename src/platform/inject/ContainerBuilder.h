#pragma once

#include "platform/inject/Container.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

/// Collects what a scope registers. Every scope can also resolve its `World`, its `LifetimeScope` and its `Container`.
///
///     builder.Register<Spawner, const Settings, Registry>(Sharing::Single).As<IFactory>();
class ContainerBuilder {
public:
    /// A registration answers to its own type, and to the interfaces named here.
    template <class T>
    struct Exposure {
        Registration& registration;

        template <class... Interfaces>
        Exposure As() const {
            ((registration.casts[TypeIndex<Interfaces>()] = &Cast<T, Interfaces>), ...);
            return *this;
        }
    };

    explicit ContainerBuilder(Scene& scene) : _scene(scene) {}

    /// A service that the container constructs from references to its `Dependencies`.
    template <class T, class... Dependencies>
    Exposure<T> Register(Sharing sharing) {
        return Add<T>(sharing, []([[maybe_unused]] Container& container) {
            return std::shared_ptr<T>(new T{container.Resolve<Dependencies>()...});
        });
    }

    /// Something that outlives the scope. A constant is resolved as `const T`.
    template <class T>
    Exposure<T> RegisterInstance(T& instance) {
        void* address = const_cast<std::remove_const_t<T>*>(&instance);
        return Add<T>(Sharing::Single,
                      [address](Container&) { return std::shared_ptr<void>(std::shared_ptr<void>(), address); });
    }

    /// The scene's first `T`, active or not, which is injected when the scope is built. Throws if there is none.
    template <class T>
    Exposure<T> RegisterComponentInScene() {
        T* component = _scene.FindComponent<T>(Search::IncludeInactive);
        if (component == nullptr)
            throw std::logic_error("the scene " + _scene.Name() + " has no " + TypeName(typeid(T)));
        if constexpr (std::derived_from<T, IInjectable>) {
            AfterBuild([component](Container& container) { static_cast<IInjectable*>(component)->Inject(container); });
        }
        return RegisterInstance(*component);
    }

    /// A step that runs once the container stands, in the order of these calls.
    void AfterBuild(std::function<void(Container&)> step) { _afterBuild.push_back(std::move(step)); }

    /// A container of all that has been registered. Running the after-build steps is the scope's business.
    std::unique_ptr<Container> Build(Container* parent) {
        return std::make_unique<Container>(std::move(_registrations), parent);
    }

private:
    friend class LifetimeScope;

    template <class From, class To>
    static void* Cast(void* instance) {
        return const_cast<std::remove_const_t<To>*>(static_cast<To*>(static_cast<From*>(instance)));
    }

    template <class T>
    Exposure<T> Add(Sharing sharing, std::function<std::shared_ptr<void>(Container&)> create) {
        _registrations.emplace_back(new Registration{TypeName(typeid(T)), sharing, std::move(create)});
        const Exposure<T> exposure{*_registrations.back()};
        if constexpr (std::derived_from<T, IStartable>) exposure.template As<IStartable>();
        return exposure.template As<T>();
    }

    Scene& _scene;
    std::vector<std::unique_ptr<Registration>> _registrations;
    std::vector<std::function<void(Container&)>> _afterBuild;
};

}
