/*
 * Applies one group of settings or forces to a whole list of rigid bodies. RefreshComponents fills
 * the list, the setters walk it through Rigidbodies(), and ApplyAll pushes the stored fields
 * through those setters. OnCreate ties the steps together at start-up: refresh, then solver
 * counts, then the full apply, each behind its own flag. Solver counts are not part of ApplyAll,
 * so a later apply leaves them as they are.
 */
#include "creatures/body/RigidbodyArrayOperations.h"

#include <stdexcept>

namespace creatures {
namespace {

// Guards calls made from code, while the stored counts are bounded by AtLeast(0) in Describe. Zero
// passes both.
void RefuseNegative(int count) {
    if (count < 0) throw std::out_of_range("count must not be negative");
}

}

void RigidbodyArrayOperations::Describe(Schema<RigidbodyArrayOperations>& schema) {
    using Self = RigidbodyArrayOperations;
    schema.Field("rigidbodyInterpolation", &Self::rigidbodyInterpolation);
    schema.Field("collisionDetectionMode", &Self::collisionDetectionMode);
    schema.Field("kinematic", &Self::kinematic);
    schema.Field("useGravity", &Self::useGravity);
    schema.Field("applySolverIterations", &Self::applySolverIterations);
    schema.Field("solverIterations", &Self::solverIterations).AtLeast(0);
    schema.Field("solverVelocityIterations", &Self::solverVelocityIterations).AtLeast(0);
    schema.Field("applyMassSettings", &Self::applyMassSettings);
    // Total and multiplier both stay above zero, so the share worked out in
    // AffectMassWithMultiplier is a positive mass.
    schema.Field("totalMass", &Self::totalMass).Above(0);
    schema.Field("massMultiplier", &Self::massMultiplier).Above(0);
    schema.Field("unfreezeAllRigidbodies", &Self::unfreezeAllRigidbodies);
    schema.Field("refreshOnAwake", &Self::refreshOnAwake);
    schema.Field("applyOnAwake", &Self::applyOnAwake);
    schema.Field("rigidbodies", &Self::rigidbodies);
    schema.Command(RefreshComponentsMethodTitle, &Self::RefreshComponents);
    schema.Command(ApplyMethodTitle, &Self::ApplyAll);
}

std::span<const Ref<RigidBody>> RigidbodyArrayOperations::Rigidbodies() const {
    // A missing list reads as an empty one, so the single setters do nothing where ApplyAll
    // throws.
    if (!rigidbodies) return {};
    return *rigidbodies;
}

void RigidbodyArrayOperations::RefreshComponents() {
    const std::vector<RigidBody*> found = Object().GetComponentsInChildren<RigidBody>();
    // Replaces the whole list, so entries set by hand are lost and a missing list becomes a
    // present one, even if no body is found.
    rigidbodies.emplace(found.begin(), found.end());
    OnRefresh();
}

void RigidbodyArrayOperations::ApplyAll() {
    if (!rigidbodies) throw std::logic_error("Rigidbodies list is null! Try to refresh components.");
    if (rigidbodies->empty()) throw std::logic_error("Rigidbodies list is empty! Try to refresh components.");
    SetInterpolation(rigidbodyInterpolation);
    SetCollisionDetectionMode(collisionDetectionMode);
    SetKinematic(kinematic);
    SetGravity(useGravity);
    // With the flag off, each body keeps the mass it already has.
    if (applyMassSettings) AffectMassWithMultiplier();
    if (unfreezeAllRigidbodies) UnfreezeAll();
    OnApply();
}

void RigidbodyArrayOperations::SetSolverIterations(int count) {
    // Checked before the loop, so a bad count throws even with no bodies and never leaves the list
    // half changed.
    RefuseNegative(count);
    for (const auto& body : Rigidbodies()) body->SolverIterations = count;
}

void RigidbodyArrayOperations::SetVelocitySolverIterations(int count) {
    RefuseNegative(count);
    for (const auto& body : Rigidbodies()) body->SolverVelocityIterations = count;
}

void RigidbodyArrayOperations::SetInterpolation(RigidBodyInterpolation mode) {
    for (const auto& body : Rigidbodies()) body->SetInterpolation(mode);
}

void RigidbodyArrayOperations::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    for (const auto& body : Rigidbodies()) body->SetCollisionDetection(mode);
}

void RigidbodyArrayOperations::SetKinematic(bool status) {
    for (const auto& body : Rigidbodies()) body->SetKinematic(status);
}

void RigidbodyArrayOperations::SetGravity(bool status) {
    for (const auto& body : Rigidbodies()) body->SetUseGravity(status);
}

void RigidbodyArrayOperations::AffectMassWithMultiplier() {
    const auto count = static_cast<float>(Rigidbodies().size());
    // With a total of 60, a multiplier of 1.5 and 4 bodies, each gets 1.5 * (60 / 4) = 22.5. An
    // empty list makes the count 0, but then the loop body, and with it the division, never runs.
    for (const auto& body : Rigidbodies()) body->SetMass(massMultiplier * (totalMass / count));
}

void RigidbodyArrayOperations::UnfreezeAll() {
    for (const auto& body : Rigidbodies()) body->SetConstraints(RigidBodyConstraints::None);
}

void RigidbodyArrayOperations::AddForce(const Vec3& direction, float force, ForceMode forceMode) {
    // The direction is not normalised here, so its length scales the force: a direction of length
    // 2 with force 10 pushes with 20.
    for (const auto& body : Rigidbodies()) body->AddForce(direction * force, forceMode);
}

void RigidbodyArrayOperations::AddExplosionForce(float force, const Vec3& position, float radius,
                                                 float upwardsMultiplier, ForceMode forceMode) {
    for (const auto& body : Rigidbodies())
        body->AddExplosionForce(force, position, radius, upwardsMultiplier, forceMode);
}

void RigidbodyArrayOperations::OnCreate() {
    // Comes first because the steps below work on the list it fills. With applyOnAwake set and no
    // bodies listed, ApplyAll throws out of OnCreate.
    if (refreshOnAwake) RefreshComponents();
    if (applySolverIterations) {
        SetSolverIterations(solverIterations);
        SetVelocitySolverIterations(solverVelocityIterations);
    }
    if (applyOnAwake) ApplyAll();
}

}
