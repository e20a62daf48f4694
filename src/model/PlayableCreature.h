#pragma once

#include "model/CreatedObjectType.h"

namespace model {

/// The kinds that the player may put on a side, level and tune: every creature but a boss.
constexpr bool IsPlayableCreature(CreatedObjectType type) {
    using enum CreatedObjectType;
    return type == Entity || type == Vornel || type == Entity2D;
}

}
