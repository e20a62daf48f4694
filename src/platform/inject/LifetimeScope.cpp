/*
 * Fills a container from Configure's registrations, chains it to the parent scope's container if
 * there is one, and later starts its entry points. Build must come before RunStartSteps, which
 * reads the container that Build stores.
 */
#include "platform/inject/LifetimeScope.h"

#include "platform/scene/World.h"

namespace platform {

void LifetimeScope::Describe(Schema<LifetimeScope>& schema) {
    schema.Field("autoInjectObjects", &LifetimeScope::autoInjectObjects);
}

void LifetimeScope::Build(const LifetimeScope* parent) {
    ContainerBuilder builder(Object().GetScene());
    builder.RegisterInstance(GetWorld());
    builder.RegisterInstance(*this);
    Configure(builder);

    _container = builder.Build(parent != nullptr ? &parent->GetContainer() : nullptr);
    // The container is already stored here, so a step can reach it through GetContainer.
    for (const auto& step : builder._afterBuild) step(*_container);
    for (const Ref<SceneObject>& object : autoInjectObjects) _container->InjectHierarchy(*object);
}

void LifetimeScope::RunStartSteps() {
    Object().Guard([this] {
        for (IStartable* entryPoint : _container->EntryPoints()) Object().Guard([entryPoint] { entryPoint->Start(); });
    });
}

}
