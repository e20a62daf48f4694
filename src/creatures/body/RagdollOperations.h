#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/body/RigidbodyArrayOperations.h"

namespace platform {
class CharacterJoint;
}

namespace creatures {

/// The bones and joints of a model. The ragdoll is off while the animator moves them, and on from the death on.
/// The first body should have the others below it: shrinking it is how a dead creature goes.
class RagdollOperations final : public RigidbodyArrayOperations {
public:
    static constexpr std::string_view TryFixJitterMethodTitle = "Try Fix Ragdoll Jitter And Artifacts";
    static constexpr float DefaultProjectionDistance = 0.1F;
    static constexpr float DefaultProjectionAngle = 180;

    static void Describe(Schema<RagdollOperations>& schema);

    std::span<const Ref<CharacterJoint>> CharacterJoints() const { return characterJoints; }

    void DisableRagdoll();
    /// Box colliders stay off: bones are capsules and spheres.
    void EnableRagdoll();
    /// Leaves the bones hanging frozen.
    void DisableRagdollGravity();
    void EnableRagdollGravity();
    /// Destroys the joints, the bodies, their colliders and covers, and this component.
    void RemoveRagdoll();

    void SetProjectionStatus(bool status);
    void EnableProjection() { SetProjectionStatus(true); }
    void DisableProjection() { SetProjectionStatus(false); }
    void SetPreprocessingStatus(bool status);
    void EnablePreprocessing() { SetPreprocessingStatus(true); }
    void DisablePreprocessing() { SetPreprocessingStatus(false); }
    void SetProjectionDistance(float distance);
    void SetProjectionAngle(float angle);

    /// Resets the joints' settings, and stops all bones in the world from colliding with each other.
    void TryFixJitterAndArtifacts();

private:
    void OnRefresh() override;
    void OnApply() override;

    std::string ragdollLayer = "Ragdoll";
    bool enableProjection = true;
    bool enablePreprocessing = true;
    float projectionDistance = DefaultProjectionDistance;
    float projectionAngle = DefaultProjectionAngle;
    std::vector<Ref<CharacterJoint>> characterJoints;
};

}
