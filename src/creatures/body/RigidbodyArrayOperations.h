/*
 * Offers one handle on a group of rigid bodies, to be used as it is or as a base class with hooks.
 * The named shortcuts forward to the general setters with a fixed argument, so a change of
 * behaviour belongs in the setter. Setters act on the listed bodies at once and do not store their
 * argument, so the next ApplyAll puts the field values back.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Prelude.h"
#include "platform/physics/RigidBody.h"

namespace creatures {

/// Treats a list of rigid bodies as one.
class RigidbodyArrayOperations : public Component {
public:
    static constexpr std::string_view RefreshComponentsMethodTitle = "Refresh Components";
    static constexpr std::string_view ApplyMethodTitle = "Apply";

    static void Describe(Schema<RigidbodyArrayOperations>& schema);

    // The span views the stored list, so do not hold it across RefreshComponents, which destroys
    // that list and builds another.
    std::span<const Ref<RigidBody>> Rigidbodies() const;

    /// Lists every body on and below its object.
    void RefreshComponents();
    /// Gives every body the designer's settings. Throws if there is none to give them to.
    void ApplyAll();

    // A negative count throws std::out_of_range.
    void SetSolverIterations(int count);
    void SetVelocitySolverIterations(int count);

    void SetInterpolation(RigidBodyInterpolation mode);
    void Interpolate() { SetInterpolation(RigidBodyInterpolation::Interpolate); }
    void Extrapolate() { SetInterpolation(RigidBodyInterpolation::Extrapolate); }
    void DisableInterpolation() { SetInterpolation(RigidBodyInterpolation::None); }

    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    void SetDiscreteMode() { SetCollisionDetectionMode(CollisionDetectionMode::Discrete); }
    void SetContinuousMode() { SetCollisionDetectionMode(CollisionDetectionMode::Continuous); }
    void SetContinuousDynamicMode() { SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic); }
    void SetContinuousSpeculativeMode() { SetCollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative); }

    void SetKinematic(bool status);
    void EnableKinematic() { SetKinematic(true); }
    void DisableKinematic() { SetKinematic(false); }

    void SetGravity(bool status);
    void EnableGravity() { SetGravity(true); }
    void DisableGravity() { SetGravity(false); }

    /// Shares the total mass out evenly.
    void AffectMassWithMultiplier();
    void UnfreezeAll();

    // Each body gets the whole force.
    void AddForce(const Vec3& direction, float force, ForceMode forceMode);
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsMultiplier,
                           ForceMode forceMode);

protected:
    bool RefreshesOnAwake() const { return refreshOnAwake; }

private:
    void OnCreate() override;

    // Runs after the list has been replaced, so an override sees the new bodies. It can be reached
    // from OnCreate.
    virtual void OnRefresh() {}
    // Runs last in ApplyAll, so an override can adjust what the settings have just done. It is
    // skipped when ApplyAll throws.
    virtual void OnApply() {}

    RigidBodyInterpolation rigidbodyInterpolation = RigidBodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    bool kinematic = false;
    bool useGravity = true;
    bool applySolverIterations = false;
    // Both counts are read only in OnCreate, and only if applySolverIterations is set.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    bool applyMassSettings = false;
    // Mass of the whole group before the multiplier, not of one body.
    float totalMass = 60;
    float massMultiplier = 1;
    bool unfreezeAllRigidbodies = false;
    bool refreshOnAwake = false;
    bool applyOnAwake = false;
    // Starts present but empty, which ApplyAll reports with a different message from a missing
    // list.
    std::optional<std::vector<Ref<RigidBody>>> rigidbodies{std::in_place};  // missing if written as `~`
};

}
