#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Prelude.h"
#include "platform/core/Extremes.h"
#include "platform/physics/RigidBody.h"

namespace creatures {

/// After a ragdoll on the same object, whose bones' capsules and spheres are smaller than what they draw: heads, hats,
/// horns, wings, tails and big feet reach past them. It gives each bone a weightless collider round all that the bone
/// draws and round its own collider, which stands for the bone wherever it meets anything but other bones: it holds
/// the fallen body up on what shows, and leaves its fall and tumble to the bones' own colliders. The ragdoll switches
/// them with its bones' colliders, so that they are not made until it is first switched on.
class BoneCovers final : public Component {
public:
    /// Gives each bone its cover, switched off, unless it has it already. What a clip of its own keeps moving on a
    /// bone, wings or a winding key, is stopped first, so that it rests as it is covered, and the dead lie still.
    void Cover(std::span<const Ref<RigidBody>> bones);

private:
    /// Fits the covers of the ragdoll's bones, as they rest, at the size of the model: a cover grows and shrinks with
    /// its bone, so that no size of a creature, nor its death, fits them again.
    void OnCreate() override;

    struct Fitted {
        Ref<RigidBody> bone;
        std::shared_ptr<const HullFit> fit;
    };
    std::vector<Fitted> _fitted;
    bool _hasCovered = false;
};

}
