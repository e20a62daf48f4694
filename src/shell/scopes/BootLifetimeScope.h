#pragma once

#include "Prelude.h"
#include "platform/inject/LifetimeScope.h"

namespace shell {

/// The services that last for the whole run. The parent of every other scope.
class BootLifetimeScope final : public LifetimeScope {
private:
    void Configure(ContainerBuilder& builder) override;
};

}
