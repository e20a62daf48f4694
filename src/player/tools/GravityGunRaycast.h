#pragma once

#include "Prelude.h"

namespace player {

/// The gravity gun's commands to creatures.
class GravityGunRaycast {
public:
    /// Sets every creature on another.
    static inline Event<> OnAllFightAction;
};

}
