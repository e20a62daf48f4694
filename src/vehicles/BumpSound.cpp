/*
 * Compares the body's velocity in each physics step with that of the step before, and plays the
 * source when the change reaches faintest.
 */
#include "vehicles/BumpSound.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"

namespace vehicles {

void BumpSound::Describe(Schema<BumpSound>& schema) {
    schema.Field("faintest", &BumpSound::faintest).Above(0);
    schema.Field("loudest", &BumpSound::loudest).Above(0);
    schema.Needs<AudioSource>();
}

void BumpSound::OnEnable() {
    _source = Require<AudioSource>();
    _body = Object().GetComponentInParent<RigidBody>();
    // Starts from the present velocity, or enabling it on a moving body would sound like a bump.
    if (_body) _lastVelocity = _body->Velocity();
}

void BumpSound::OnPhysicsStep() {
    if (!_body) return;
    const Vec3 velocity = _body->Velocity();
    const float jolt = glm::distance(velocity, std::exchange(_lastVelocity, velocity));
    if (jolt < faintest || _source->IsPlaying()) return;
    // With loudest at 10, a jolt of 4 plays at 0.4, and one of 10 or more at full volume.
    _source->Volume = Clamp01(jolt / loudest);
    _source->Play();
}

}
