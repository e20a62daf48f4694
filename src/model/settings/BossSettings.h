#pragma once

#include "Prelude.h"
#include "model/settings/AttackSettings.h"
#include "model/settings/MovementSettings.h"

namespace platform {
class Sprite;
}

namespace model {

/// A boss fights and walks by the records in here, not by its entry's own.
struct BossSettings {
    static void Describe(Schema<BossSettings>& schema);

    float BossScale = 0;  // below 1 counts as 1
    model::AttackSettings AttackSettings;
    model::MovementSettings MovementSettings;
    const Sprite* BossSprite = nullptr;
};

}
