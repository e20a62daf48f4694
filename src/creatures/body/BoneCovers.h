#pragma once

#include <span>

#include "Prelude.h"
#include "platform/physics/RigidBody.h"

namespace creatures {

/// Beside a ragdoll, whose bones' capsules and spheres are smaller than what they draw: heads, hats, horns, wings,
/// tails and big feet reach past them. It gives each bone a weightless collider round all that the bone draws, which
/// holds the fallen body up on what shows and leaves its fall and tumble to the bones' own colliders. The ragdoll
/// switches them with its bones' colliders, so that they are not made until it is first switched on.
class BoneCovers final : public Component {
public:
    /// Gives each bone its cover, switched off, unless it has it already. What a clip of its own keeps moving on a
    /// bone, wings or a winding key, is stopped first, so that it is covered as it rests, and the dead lie still.
    void Cover(std::span<const Ref<RigidBody>> bones);

private:
    bool _hasCovered = false;
};

}
