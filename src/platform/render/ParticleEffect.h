#pragma once

#include <optional>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"

namespace platform {

class Random;

/// Throws small meshes, sprites or soft dots from its object. Playing and stopping take in the effects below it,
/// so a tree of them makes one effect. A pair of numbers is a range that each particle draws from.
class ParticleEffect final : public Visual {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    /// Starts again from the beginning. Particles in flight stay.
    void Play();
    /// Throws no more; particles in flight live out their lives.
    void Stop();
    /// Whether it, or an effect below it, still throws or has particles in flight.
    bool IsPlaying() const;
    std::size_t ParticleCount() const { return _particles.size(); }

    Bounds WorldBounds() const override;
    void AddTo(Scenery& scenery) const override;

private:
    struct Particle {
        Transform placement;
        Vec3 velocity;
        Vec3 spin;   // axis times degrees a second
        float roll;  // radians at birth, of a flat one
        Color color;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Emit(float seconds);
    Particle NewParticle(Random& random) const;
    void Move(float seconds);
    /// Where the particles' own space lies in the world.
    Transform Space() const { return local ? Object().WorldTransform() : Transform(); }

    const Mesh* shapes = nullptr;
    const Sprite* sprite = nullptr;
    bool playOnEnable = true;
    bool removeWhenDone = false;
    bool loop = false;
    bool local = false;  // particles move with the object, instead of staying behind
    bool additive = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;  // a second
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{0.2F};
    Vec2 spread{0, 180};  // degrees away from the object's up
    Vec3 area{0};         // radii of the ellipsoid that they start in
    float gravity = 0;    // units a second squared, downwards
    float drag = 0;
    float spin = 0;     // degrees a second, at most
    float stretch = 0;  // extra length along the flight, in sizes for each unit a second
    std::vector<Color> colors;
    std::optional<Color> fadeTo;
    Curve sizeOverLife{{{0.6F, 1}, {1, 0}}};
    Curve alphaOverLife{{{0, 1}}};

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstIsDue = false;
    bool _hasPlayed = false;
    float _time = 0;  // into this round; negative during the delay
    float _owed = 0;  // the part of a particle that the rate has left over
};

}
