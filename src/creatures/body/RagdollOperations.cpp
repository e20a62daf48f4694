/*
 * Switches a model's bones between the animator and physics, and tunes the joints that hold them
 * together. DisableRagdoll and EnableRagdoll change colliders, covers, gravity and kinematic state
 * together, while the gravity pair also freezes and frees the bones for carrying. OnRefresh
 * collects the joints from the children, and OnApply writes the stored settings to them. The
 * public setters change the joints and not the stored fields, so a later OnApply puts the fields'
 * values back.
 */
#include "creatures/body/RagdollOperations.h"

#include "creatures/body/BoneCovers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Physics.h"
#include "platform/scene/WorldSettings.h"

namespace creatures {
namespace {

// Switches a single collider, which is why the covers need a pass of their own, and does nothing
// on a bone that has none of the type.
template <class ColliderType>
void SwitchCollider(const RigidBody& body, bool on) {
    if (auto* collider = body.GetComponent<ColliderType>()) collider->SetEnabled(on);
}

/// The weightless colliders of a bone cover what it draws beyond its own collider, and go with it: without them the
/// dead lay with heads, hats and wings in the ground.
void SwitchCovers(const RigidBody& body, bool on) {
    for (Collider* collider : body.Object().GetComponents<Collider>()) {
        // Being weightless is the one mark that tells a cover from the bone's own collider.
        if (collider->IsWeightless()) collider->SetEnabled(on);
    }
}

}

void RagdollOperations::Describe(Schema<RagdollOperations>& schema) {
    schema.Base<RigidbodyArrayOperations>();
    schema.Field("ragdollLayer", &RagdollOperations::ragdollLayer);
    schema.Field("enableProjection", &RagdollOperations::enableProjection);
    schema.Field("enablePreprocessing", &RagdollOperations::enablePreprocessing);
    schema.Field("projectionDistance", &RagdollOperations::projectionDistance).AtLeast(0);
    schema.Field("projectionAngle", &RagdollOperations::projectionAngle).AtLeast(0);
    schema.Field("characterJoints", &RagdollOperations::characterJoints);
    schema.Command(TryFixJitterMethodTitle, &RagdollOperations::TryFixJitterAndArtifacts);
    schema.Command("DisableRagdoll", &RagdollOperations::DisableRagdoll);
    schema.Command("EnableRagdoll", &RagdollOperations::EnableRagdoll);
    schema.Command("DisableRagdollGravity", &RagdollOperations::DisableRagdollGravity);
    schema.Command("EnableRagdollGravity", &RagdollOperations::EnableRagdollGravity);
    schema.Check([](const RagdollOperations& ragdoll) {
        // Bones that are gathered on awake may not be in the list yet, so the children are
        // searched instead.
        const bool hasBones = ragdoll.RefreshesOnAwake()
                                  ? ragdoll.Object().GetComponentInChildren<RigidBody>() != nullptr
                                  : !ragdoll.Rigidbodies().empty();
        return hasBones ? "" : "it has no rigidbodies";
    });
}

void RagdollOperations::DisableRagdoll() {
    for (const auto& body : Rigidbodies()) {
        SwitchCollider<Collider>(*body, false);
        SwitchCovers(*body, false);
    }
    // A kinematic body follows its object and not forces, which leaves the bones to the animator.
    EnableKinematic();
    DisableGravity();
}

void RagdollOperations::EnableRagdoll() {
    // Must come before the loop: the first call adds the covers switched off, and SwitchCovers
    // below then turns them on. Made afterwards, they would stay off.
    if (auto* covers = GetComponent<BoneCovers>()) covers->Cover(Rigidbodies());
    for (const auto& body : Rigidbodies()) {
        SwitchCollider<Collider>(*body, true);
        // After the line above, which turns on a collider of whatever kind: a bone whose collider
        // is a box has it switched on there and off again here.
        SwitchCollider<BoxCollider>(*body, false);
        SwitchCovers(*body, true);
    }
    EnableGravity();
    DisableKinematic();
}

void RagdollOperations::DisableRagdollGravity() {
    DisableGravity();
    // Without gravity alone a bone would still drift with the speed it has, so it is frozen too.
    for (const auto& body : Rigidbodies()) body->SetConstraints(RigidBodyConstraints::FreezeAll);
}

void RagdollOperations::EnableRagdollGravity() {
    EnableGravity();
    UnfreezeAll();
}

void RagdollOperations::RemoveRagdoll() {
    for (const auto& joint : characterJoints) joint->Destroy();
    // The setters walk this list, so it must not keep joints that are destroyed.
    characterJoints.clear();
    for (const auto& body : Rigidbodies()) {
        body->Destroy();
        if (auto* collider = body->GetComponent<Collider>()) collider->Destroy();
        // A cover left behind on a bone that has lost its body would stand in the world as a solid of its own.
        for (Collider* collider : body->Object().GetComponents<Collider>()) {
            if (collider->IsWeightless()) collider->Destroy();
        }
    }
    Destroy();
}

void RagdollOperations::SetProjectionStatus(bool status) {
    for (const auto& joint : characterJoints) joint->EnableProjection = status;
}

void RagdollOperations::SetPreprocessingStatus(bool status) {
    for (const auto& joint : characterJoints) joint->EnablePreprocessing = status;
}

void RagdollOperations::SetProjectionDistance(float distance) {
    for (const auto& joint : characterJoints) joint->ProjectionDistance = distance;
}

void RagdollOperations::SetProjectionAngle(float angle) {
    for (const auto& joint : characterJoints) joint->ProjectionAngle = angle;
}

void RagdollOperations::TryFixJitterAndArtifacts() {
    EnableProjection();
    EnablePreprocessing();
    // Takes the defaults, 0.1 and 180, and not the values stored in the fields.
    SetProjectionDistance(DefaultProjectionDistance);
    SetProjectionAngle(DefaultProjectionAngle);
    // Without a layer name just the joints are reset. A name that is not found throws, by which
    // time the joints have already changed.
    if (ragdollLayer.empty()) return;
    const std::optional<Layer> layer = GetWorld().GetContent().Settings<WorldSettings>().FindLayer(ragdollLayer);
    if (!layer) throw std::logic_error("there is no layer " + ragdollLayer);
    // Sets the layer against itself, so bones on it still meet whatever is on other layers.
    GetWorld().Get<Physics>().SetLayersCollide(*layer, *layer, false);
}

void RagdollOperations::OnRefresh() {
    const std::vector<CharacterJoint*> found = Object().GetComponentsInChildren<CharacterJoint>();
    // Replaces the whole list, so joints that are not found below this object drop out of it. With
    // none found, the setters do nothing.
    characterJoints.assign(found.begin(), found.end());
}

void RagdollOperations::OnApply() {
    SetProjectionStatus(enableProjection);
    SetPreprocessingStatus(enablePreprocessing);
    // With projection off, the joints keep the distance and angle they had.
    if (!enableProjection) return;
    SetProjectionDistance(projectionDistance);
    SetProjectionAngle(projectionAngle);
}

}
