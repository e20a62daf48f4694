#include "player/portals/PortalTransition.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "player/controls/FixedTouchField.h"
#include "player/movement/PlayerMovement.h"
#include "player/portals/Portal.h"
#include "player/portals/PortalParts.h"

namespace player {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurnSeconds = 0.04F;
constexpr float kReopenSeconds = 1.5F;

}

void PortalTransition::Describe(Schema<PortalTransition>& schema) {
    schema.Field("endPoint", &PortalTransition::endPoint).Required();
    schema.Field("portal", &PortalTransition::portal).Required();
    schema.Field("portalEndPoint", &PortalTransition::portalEndPoint).Required();
    schema.Field("fixedTouchField", &PortalTransition::fixedTouchField);
    schema.Field("_teleportSound", &PortalTransition::_teleportSound);
    schema.Field("_teleportParticle", &PortalTransition::_teleportParticle);
}

void PortalTransition::OnStart() {
    Portal = Object().GetComponentInParent<player::Portal>();
    if (const char* missing = MissingPiece()) {
        LogError("{}", missing);
        return;
    }
    Player = Portal->GetPlayer();
    if (!Player) return;  // nobody to follow: the steps below would fail on the missing player, every frame

    PlayerCamera = Player->GetComponentInChildren<Camera>();
    PortalPart = Object().Parent();
    const bool isA = Require<PortalParts>().GetPortalPart() == PortalParts::PortalPart::ColliderA;
    OtherCollider = isA ? Portal->ColliderB() : Portal->ColliderA();
    OtherPortalPart = PortalPart == Portal->PortalA() ? Portal->PortalB() : Portal->PortalA();
    ThisCamera = PortalPart->GetComponentInChildren<Camera>();
    PlayerCollider = Player->GetComponent<Collider>();
    if (!PlayerCollider) LogError("No collider attached to player");
}

const char* PortalTransition::MissingPiece() const {
    if (!Portal) return "Portal script not found. Please attach portal script on PortalMain gameobject";
    if (GetComponent<PortalParts>() == nullptr) return "Portal Parts script not attached";
    if (GetComponent<Collider>() == nullptr) return "No collider attached";
    if (Object().Parent() == nullptr) return "NO parent. Please attach parent to this collider";
    return nullptr;
}

void PortalTransition::OnLateFrame() {
    if (!Player) return;
    PlaceCamera();
    if (PlayerCrossedPortal && ObjectToTeleport && _canTeleport && HasCrossed(*ObjectToTeleport))
        Teleport(*ObjectToTeleport);
}

/// It stands to this portal as the player's camera stands to the other, whose screen so becomes a window.
void PortalTransition::PlaceCamera() const {
    // The whole turn between the portals, offset included: an unturned offset and an angle without a sign would put
    // the camera beside the portal, looking the wrong way, whenever the two face different ways.
    const SceneObject& eye = PlayerCamera->Object();
    const Quat turn = PortalPart->Rotation() * glm::conjugate(OtherPortalPart->Rotation());
    const Vec3 offset = eye.Position() - OtherPortalPart->Position();
    ThisCamera->Object().SetPositionAndRotation(PortalPart->Position() + turn * offset,
                                                LookRotation(turn * eye.Forward()));
}

void PortalTransition::OnTriggerEnter(Collider& other) {
    if (!IsTraveller(other)) return;
    PlayerCrossedPortal = true;
    ObjectToTeleport = other.Object();
}

void PortalTransition::OnTriggerExit(Collider& other) {
    if (!IsTraveller(other)) return;
    PlayerCrossedPortal = false;
    ObjectToTeleport = nullptr;
}

bool PortalTransition::IsTraveller(const Collider& collider) const {
    // A player who rides goes with the vehicle, and must not be sent out of the seat.
    if (PlayerCollider == &collider) return RigidBody::Above(collider.Object().Parent()) == nullptr;
    return collider.GetComponent<RigidBody>() != nullptr;
}

bool PortalTransition::HasCrossed(const SceneObject& traveller) const {
    return glm::dot(traveller.Position() - Object().Position(), Object().Up()) < 0;
}

void PortalTransition::Teleport(SceneObject& traveller) {
    auto* body = traveller.GetComponent<RigidBody>();
    const Vec3 velocity = body != nullptr ? body->Velocity() : Vec3(0);

    const float turn = kHalfTurn - AngleBetween(Object().Rotation(), OtherCollider->Object().Rotation());
    traveller.SetPositionAndRotation(portalEndPoint->Position(), traveller.Rotation() * AngleAxis(turn, kUp));
    TurnToArrivalHeading(traveller);
    if (body != nullptr) body->SetVelocity(velocity);

    PlayerCrossedPortal = false;
    ObjectToTeleport = nullptr;
    if (_teleportSound) _teleportSound->PlayOneShot(_teleportSound->Clip);
    if (_teleportParticle) _teleportParticle->Play();

    endPoint->DeactivatePortal();
    endPoint->ActivatePortal();
    ActivatePortal();
}

void PortalTransition::TurnToArrivalHeading(SceneObject& traveller) {
    const Vec3 heading = -portal->EulerAngles();
    const Tween turning = TweenRotation(traveller, FromEuler(heading), kTurnSeconds).Eased(Ease::Linear);

    const auto* playerMovement = traveller.GetComponent<PlayerMovement>();
    if (playerMovement == nullptr) return;
    const Ref<SceneObject> lookField = playerMovement->FixedTouchField->Object();
    lookField->SetActive(false);
    // With its field off, the view turns along with the body, and looks the way out once the field is back.
    turning.OnComplete(*this, [this, lookField, yaw = heading.y] {
        lookField->SetActive(true);
        fixedTouchField->SetX(yaw);
    });
}

Task PortalTransition::ActivatePortal() {
    co_await Seconds(kReopenSeconds);
    _canTeleport = true;
}

}
