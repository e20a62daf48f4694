#pragma once

#include "Prelude.h"
#include "platform/inject/LifetimeScope.h"

namespace shell {

/// The scope of the menu.
class MenuLifetimeScope final : public LifetimeScope {
private:
    void Configure(ContainerBuilder& builder) override;
};

}
