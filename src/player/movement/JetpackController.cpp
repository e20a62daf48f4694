#include "player/movement/JetpackController.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/controls/PressHoldInput.h"

namespace player {
namespace {

constexpr float kCeiling = 80;  // the height at which thrust ends

}

void JetpackController::Describe(Schema<JetpackController>& schema) {
    schema.Field("_jetpackButton", &JetpackController::_jetpackButton).Required();
    schema.Field("_jetpackForce", &JetpackController::_jetpackForce).AtLeast(0);
    schema.Field("_jetPackSource", &JetpackController::_jetPackSource).Required();
    schema.Field("groundLayerLength", &JetpackController::groundLayerLength).AtLeast(0);
    schema.Field("groundLayer", &JetpackController::groundLayer);
    schema.Field("downVelocity", &JetpackController::downVelocity).AtLeast(0);
    schema.Needs<RigidBody>();
}

bool JetpackController::IsGrounded() const {
    return !GetWorld().Get<Physics>().Raycast({_playerRb->Position(), -kUp}, groundLayerLength, groundLayer);
}

void JetpackController::OnCreate() { _playerRb = Require<RigidBody>(); }

// Shown again at every enabling: else the first death or ride would take the thrust button away for good.
void JetpackController::OnEnable() { _jetpackButton->Object().SetActive(true); }

// The sound is stopped too, or it would roar on through a death or a ride.
void JetpackController::OnDisable() {
    _jetpackButton->Object().SetActive(false);
    _jetpackUp = false;
    _jetPackSource->SetEnabled(false);
}

void JetpackController::OnFrame() { _jetpackUp = _jetpackButton->buttonPressed; }

void JetpackController::OnPhysicsStep() {
    const bool thrusts = _jetpackUp && _playerRb->Position().y < kCeiling;
    if (thrusts) _playerRb->AddForce(Object().Up() * _jetpackForce * DeltaTime());
    _jetPackSource->SetEnabled(thrusts);

    if (!IsGrounded()) _playerRb->AddForce(-kUp * downVelocity);
}

}
