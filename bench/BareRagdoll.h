#pragma once

#include "BareWorld.h"
#include "Prelude.h"

namespace bench {

/// Copies the bones of a creature that has just died, with their shapes, masses and speeds, into Bullet by itself.
void AddBareRagdoll(BareWorld& world, const platform::SceneObject& corpse);

}
