/*
 * Simulates particles frame by frame and turns them into solids or cards for the scenery. Play and
 * Stop only set state on the effects of a tree; each effect's own OnLateFrame then moves what is
 * in flight, throws what is due and, if asked, destroys its object at the end. Positions and
 * velocities are kept in the space that Space() gives, the object's if `local` and the world's
 * otherwise, so NewParticle, Move, WorldBounds and AddTo must agree on it.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scenery.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// The most that one effect keeps alive at once. At the highest rate, 5000 a second, it is reached
// with lifetimes of a tenth of a second.
constexpr int kMostParticles = 500;

}

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Base<Visual>();
    schema.Field("shapes", &ParticleEffect::shapes);
    schema.Field("sprite", &ParticleEffect::sprite);
    schema.Field("playOnEnable", &ParticleEffect::playOnEnable);
    schema.Field("removeWhenDone", &ParticleEffect::removeWhenDone);
    schema.Field("loop", &ParticleEffect::loop);
    schema.Field("local", &ParticleEffect::local);
    schema.Field("additive", &ParticleEffect::additive);
    schema.Field("delay", &ParticleEffect::delay).AtLeast(0);
    schema.Field("duration", &ParticleEffect::duration).Above(0);
    schema.Field("burst", &ParticleEffect::burst).AtLeast(0).AtMost(kMostParticles);
    schema.Field("rate", &ParticleEffect::rate).AtLeast(0).AtMost(10 * kMostParticles);
    schema.Field("lifetime", &ParticleEffect::lifetime).Above(0);
    schema.Field("speed", &ParticleEffect::speed);
    schema.Field("size", &ParticleEffect::size).Above(0);
    schema.Field("spread", &ParticleEffect::spread).AtLeast(0).AtMost(180);
    schema.Field("area", &ParticleEffect::area).AtLeast(0);
    schema.Field("gravity", &ParticleEffect::gravity);
    schema.Field("drag", &ParticleEffect::drag).AtLeast(0);
    schema.Field("spin", &ParticleEffect::spin).AtLeast(0);
    schema.Field("stretch", &ParticleEffect::stretch).AtLeast(0);
    schema.Field("colors", &ParticleEffect::colors);
    schema.Field("fadeTo", &ParticleEffect::fadeTo);
    schema.Field("sizeOverLife", &ParticleEffect::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleEffect::alphaOverLife);
    schema.Action("Play", &ParticleEffect::Play);
    schema.Action("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) {
        effect->_emitting = effect->_burstIsDue = effect->_hasPlayed = true;
        // Time starts below zero by each effect's own delay: with a delay of 0.5, Emit throws
        // nothing until half a second has been added.
        effect->_time = -effect->delay;
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) effect->_emitting = false;
}

bool ParticleEffect::IsPlaying() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleEffect>(), [](const ParticleEffect* effect) {
        return effect->IsRunning() && (effect->_emitting || !effect->_particles.empty());
    });
}

void ParticleEffect::OnEnable() {
    Visual::OnEnable();
    // The topmost effect decides for its whole tree.
    const SceneObject* parent = Object().Parent();
    if (playOnEnable && !(parent && parent->GetComponent<ParticleEffect>())) Play();
}

void ParticleEffect::OnDisable() {
    Visual::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleEffect::OnLateFrame() {
    // Moving comes before emitting, so a new particle keeps its starting place and an age of 0
    // until the next frame.
    if (!_particles.empty()) Move(DeltaTime());
    if (_emitting) Emit(DeltaTime());
    // `_hasPlayed` keeps an effect that still waits for its first Play from destroying its object.
    // IsPlaying searches the tree, so it is asked last; it holds the object until the effects
    // below are done too.
    if (removeWhenDone && _hasPlayed && !_emitting && _particles.empty() && !IsPlaying()) Object().Destroy();
}

void ParticleEffect::Emit(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    // Fractions carry over between frames: at a rate of 20 and frames of 0.02 seconds, 0.4 is
    // added each time, so the third frame reaches 1.2, throws one and keeps 0.2.
    _owed += rate * seconds + static_cast<float>(_burstIsDue ? burst : 0);
    _burstIsDue = false;
    Random& random = GetWorld().Get<Renderer>().EffectRandom();
    // What is owed is paid off even when there is no room, so particles over the limit are dropped
    // and do not pour out later.
    for (; _owed >= 1; --_owed)
        if (_particles.size() < kMostParticles) _particles.push_back(NewParticle(random));

    if (!loop) {
        // With a rate of 0 there is only the burst, so emitting ends in the frame that throws it.
        _emitting = rate > 0 && _time < duration;
    } else if (_time >= duration) {
        // Keeps the overshoot, so rounds do not drift: 1.02 seconds into a round of 1, the next
        // begins at 0.02. The delay is not repeated, and the new burst goes out with the next
        // Emit.
        _time -= duration;
        _burstIsDue = true;
    }
}

ParticleEffect::Particle ParticleEffect::NewParticle(Random& random) const {
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // Local particles start from the identity because Space() places them later; the others take
    // the object's transform once, at birth, and then stay behind.
    const Transform source = local ? Transform() : Object().WorldTransform();
    const float scale = std::abs(source.scale.y);
    // Even over the sphere's surface, not over the angle.
    const float rise = draw(glm::cos(glm::radians(Vec2(spread.y, spread.x))));
    const float round = draw({0, 2 * kPi});
    // The sine to the cosine in `rise`, which makes the direction one unit long. A spread of 0 to
    // 180 draws `rise` from -1 to 1; 0 to 0 gives 1, straight up. The maximum stops rounding from
    // putting a negative number under the root.
    const float aside = std::sqrt(std::max(0.0F, 1 - rise * rise));
    const Vec3 direction(aside * std::cos(round), rise, aside * std::sin(round));
    const Vec3 spinAxis = Normalized(random.InsideUnitSphere());
    return {
        .placement = {source.TransformPoint(random.InsideUnitSphere() * area),
                      spin > 0 ? LookRotation(spinAxis) : source.rotation, Vec3(draw(size) * scale)},
        .velocity = source.rotation * direction * draw(speed) * scale,
        .spin = spinAxis * draw({spin / 2, spin}),
        .roll = spin > 0 ? round : 0,
        .color = colors.empty() ? kWhite : random.Pick(colors),
        .lifetime = draw(lifetime),
    };
}

void ParticleEffect::Move(float seconds) {
    // Gravity pulls down in the world, so for local particles it is turned back into the object's
    // axes. It is not scaled.
    const Vec3 fall = glm::conjugate(Space().rotation) * kUp * -gravity * seconds;
    // An exponential makes drag independent of the frame rate: two half steps multiply to the same
    // share as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.placement.position += particle.velocity * seconds;
    }
    // Those left are younger than their lifetime, so AddTo's `life` stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleEffect::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles) bounds.Include(Space().TransformPoint(particle.placement.position));
    return bounds;
}

void ParticleEffect::AddTo(Scenery& scenery) const {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color tint = color * Mix(particle.color, fadeTo.value_or(particle.color), life);
        tint.a *= alphaOverLife.Evaluate(life);

        Transform placed = particle.placement;
        placed.scale *= sizeOverLife.Evaluate(life);
        // Stretch takes precedence over spin, but a particle almost at rest has no direction to
        // point along. With a stretch of 0.5 and a speed of 4, the length is multiplied by 3.
        if (stretch > 0 && !IsNearZero(particle.velocity)) {
            placed.rotation = Quat(kUp, Normalized(particle.velocity));
            placed.scale.y *= 1 + stretch * glm::length(particle.velocity);
        } else if (spin > 0) {
            placed.rotation = Quat(glm::radians(particle.spin * particle.age)) * placed.rotation;
        }
        // Comes last, since the turning and scaling above are in the particles' own space.
        placed = Space() * placed;

        if (shapes) {
            Solid& solid = scenery.solids.emplace_back(*shapes, placed.Matrix(), Object().GetLayer(), tint);
            solid.castsShadow = false;
            solid.fading = tint.a < 1;
            continue;
        }
        scenery.cards.push_back({
            .centre = placed.position,
            .right = kRight * placed.scale.x / 2.0F,
            .up = placed.rotation * kUp * placed.scale.y / 2.0F,
            .billboard = stretch > 0 ? Billboard::Upright : Billboard::Full,
            .roll = particle.roll + glm::radians(particle.spin.z * particle.age),
            .color = tint,
            .sprite = sprite,
            .layer = Object().GetLayer(),
            .additive = additive,
        });
    }
}

}
