#pragma once

#include "Prelude.h"
#include "platform/inject/LifetimeScope.h"

namespace model {
class FactorySettings_SO;
}

namespace shell {

/// The scope of a map or mini-game: its registry and spawner, and the player who uses them.
class GameLifetimeScope final : public LifetimeScope {
public:
    static void Describe(Schema<GameLifetimeScope>& schema);

private:
    void Configure(ContainerBuilder& builder) override;
    void InjectPlayer(Container& container) const;

    const model::FactorySettings_SO* factorySettingsSo = nullptr;
};

}
