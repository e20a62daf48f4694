#pragma once

#include "Prelude.h"

namespace model {

/// How hard a creature hits. A blow deals `MinDamage` times a draw between the two multipliers.
struct AttackSettings {
    static void Describe(Schema<AttackSettings>& schema);

    float MinDamage = 0;
    float MaxDamage = 0;
    float MinDamageMultiplier = 0;
    float MaxDamageMultiplier = 0;
    float AttackDelayMin = 0;  // seconds
    float AttackDelayMax = 0;
    float UpgradeMultiplier = 0;  // growth of the damage with each level
};

}
