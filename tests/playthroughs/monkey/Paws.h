#pragma once

#include <map>

#include "support/Playtest.h"

namespace support {

/// Any number of fingers and keys, each of which lets go by itself. Unlike a `HeldFinger`, none of them runs frames
/// or insists on anything, so they overlap freely and outlast the controls that they came down on.
class Paws {
public:
    explicit Paws(Playtest& game) : _game(game) {}

    /// `drift` is in pixels a frame.
    FingerId Touch(Vec2 point, int frames, Vec2 drift = Vec2(0));
    /// Does nothing to a finger that has lifted.
    void Move(FingerId finger, Vec2 pixels);
    void Lift(FingerId finger);
    void Press(const std::string& key, int frames);
    void LetGoOfAll();

    /// Once before each frame.
    void Update();

private:
    struct Contact {
        Vec2 position;
        Vec2 drift;
        int framesLeft;
    };

    Playtest& _game;
    std::map<FingerId, Contact> _fingers;
    std::map<std::string, int> _framesLeftOfKeys;
    FingerId _nextFinger = 0;
};

}
