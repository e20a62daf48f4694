#pragma once

#include <functional>
#include <map>

#include "platform/core/Random.h"
#include "playthroughs/monkey/Feats.h"
#include "playthroughs/monkey/Paws.h"

namespace support {

/// A random player, the same for the same seed. It pokes at whatever is showing, while the phone misbehaves. Blind
/// poking would never board a tank, so it also runs errands, which it gives up as soon as they go wrong.
class Monkey {
public:
    Monkey(uint64_t seed, Feats::Tally& tally);

    /// For at least this long. Throws at the first broken invariant.
    void Play(float seconds);
    float SecondsPlayed() const;

private:
    struct Whim {
        void (Monkey::*act)();
        float weight;
    };

    void Wait(int frames);
    bool Chance(float share) { return _random.Range(0.0F, 1.0F) < share; }
    Vec2 RandomPixels(float most) { return {_random.Range(-most, most), _random.Range(-most, most)}; }
    size_t PickByWeight(const std::vector<float>& weights);
    SceneObject* PickControl();

    // Poking.
    void Poke();
    void TapAnything(int frames);
    void Mash();
    void Smear();
    void Type();
    void Fidget();

    // The phone's doings.
    void ChangeTheWeather();
    void Interrupt();
    void Relaunch();
    void TakePicture();

    // Errands.
    /// The one errand that must not fail.
    void GetBackToWalking();
    void WatchAdvert();
    void Travel();
    void StartFight();
    void Carry();
    void Possess();
    void Ride();
    void Shoot();
    void Teleport();
    void CourtDeath();
    void Explore();

    // Their steps. Each tells whether it worked.
    bool IsWalking();
    bool TakeAStep();
    bool Tap(std::string_view control, int frames = 2);
    /// With no `cell`, any on the tab.
    bool Choose(std::string_view tab, std::string_view cell = {});
    Ref<SceneObject> SpawnAhead(float distance = 7);
    /// Turns the crosshair to the point; and walks at it, unless `within` is infinite.
    bool Approach(const std::function<Vec3()>& point, float within);
    bool Approach(const Ref<SceneObject>& thing, float within);
    bool LookAt(Vec3 point);
    Vec3 GroundAhead(float distance);

    Random _random;
    Playtest _game;
    Paws _paws{_game};
    Feats _feats;
    std::map<std::string, int> _timesPoked;  // by path
    uint64_t _seed;
    int _frames = 0;
};

}
