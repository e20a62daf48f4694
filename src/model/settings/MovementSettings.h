#pragma once

#include "Prelude.h"

namespace model {

/// How a creature walks.
struct MovementSettings {
    static void Describe(Schema<MovementSettings>& schema);

    float StoppingDistance = 0;  // also the reach of its blows
    float MovementSpeed = 0;
    float AngularSpeed = 0;  // degrees a second
    float MaxRandomDistance = 0;
    float StoppingDistanceBonus = 0;  // added for each kill
};

}
