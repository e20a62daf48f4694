#pragma once

namespace platform {

class World;

/// Holds the game still beneath something that covers it, as going to the background does: no game time passes, no
/// component gets a frame, and all are told. Controls, and whatever runs in real time, go on.
class GamePause {
public:
    explicit GamePause(World& world) : _world(world) {}

    bool IsOn() const { return _isOn; }
    void Set(bool on);

private:
    World& _world;
    bool _isOn = false;
    float _timeScaleBefore = 1;
};

}
