#pragma once

#include "platform/inject/ContainerBuilder.h"

namespace platform {

/// The dependency scope of a scene. It is built once the scene's components have been created, and ends with it.
class LifetimeScope : public Component {
public:
    static void Describe(Schema<LifetimeScope>& schema);

    /// Throws until the scope is built.
    Container& GetContainer() const { return *Ref<Container>(_container.get()); }

private:
    friend class Scopes;

    virtual void Configure(ContainerBuilder& builder) = 0;

    void Build(const LifetimeScope* parent);
    void RunStartSteps();

    std::vector<Ref<SceneObject>> autoInjectObjects;  // injected with all below them, after the after-build steps

    std::unique_ptr<Container> _container;
};

}
