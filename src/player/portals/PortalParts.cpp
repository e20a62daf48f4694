/*
 * Puts a portal part at its spawn point and turns it toward the player. The move happens at once,
 * before OnMoved is raised, so subscribers find the part in its new place. The turn and the
 * particles come from a routine that waits first, and only parts A and B get that far.
 */
#include "player/portals/PortalParts.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"

namespace player {
namespace {

constexpr float kTurnDelay = 0.1F;  // seconds
constexpr float kTurnRate = 360;    // shares of the turn a second: all of it, at any real frame rate

}

void PortalParts::Describe(Schema<PortalParts>& schema) {
    schema.Field("spawnOffset", &PortalParts::spawnOffset);
    schema.Field("rotOffset", &PortalParts::rotOffset);
    schema.Field("portalParticle", &PortalParts::portalParticle);
    schema.Field("_portalSound", &PortalParts::_portalSound);
    schema.Field("ThisPortal", &PortalParts::ThisPortal);
}

void PortalParts::ChangePosition(SceneObject& player) {
    Object().SetPosition(spawnOffset->Position());
    TurnTo(player);
    if (_portalSound) _portalSound->PlayOneShot(_portalSound->Clip);
    OnMoved.Raise();
}

Routine PortalParts::TurnTo(Ref<SceneObject> player) {
    co_await Seconds(kTurnDelay);
    if (ThisPortal != PortalPart::PortalPartA && ThisPortal != PortalPart::PortalPartB) co_return;

    if (portalParticle) portalParticle->Play();
    // Uses the player's position after the wait, not at the shot. Flattening keeps the portal
    // upright when the player stands higher or lower.
    Quat target = LookRotation(Flattened(Normalized(player->Position() - Object().Position())));
    if (ThisPortal == PortalPart::PortalPartA) target *= rotOffset;
    // At 60 frames a second the share is 360 / 60 = 6, more than the whole turn.
    Object().SetLocalRotation(Nlerp(Object().Rotation(), target, DeltaTime() * kTurnRate));
}

}
