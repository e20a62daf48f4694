#pragma once

#include "platform/core/Math.h"
#include "platform/device/Finger.h"

namespace support {

class Playtest;

/// A finger on the screen of a `Playtest`. It is lifted when it goes out of scope, at the latest.
/// Each of its acts runs the frames that the game needs to see it.
class HeldFinger {
public:
    HeldFinger(Playtest& game, platform::FingerId id, platform::Vec2 position);
    HeldFinger(HeldFinger&& other) noexcept;
    ~HeldFinger();

    /// Moves evenly, over at least one frame.
    void MoveBy(platform::Vec2 pixels, float seconds = 0);
    void Lift();

private:
    Playtest* _game;  // null once lifted
    platform::FingerId _id;
    platform::Vec2 _position;
};

}
