/*
 * Turns a finger's life into input reports, each followed by a frame in which the game can act on
 * it. `_game` tells who still holds the finger: moving from it or lifting it clears the pointer,
 * so it goes up only once.
 */
#include "support/HeldFinger.h"

#include <utility>

#include "platform/device/Input.h"
#include "support/Playtest.h"

namespace support {

HeldFinger::HeldFinger(Playtest& game, FingerId id, Vec2 position) : _game(&game), _id(id), _position(position) {
    game.Get<Input>().ReportFingerDown(id, position);
    game.Step();
}

HeldFinger::HeldFinger(HeldFinger&& other) noexcept
    : _game(std::exchange(other._game, nullptr)), _id(other._id), _position(other._position) {}

HeldFinger::~HeldFinger() { Lift(); }

void HeldFinger::MoveBy(Vec2 pixels, float seconds) {
    if (_game == nullptr) throw std::logic_error("a lifted finger cannot move");
    const float frames = std::max(1.0F, std::round(seconds / TestWorld::kFrame));
    for (int frame = 0; frame < static_cast<int>(frames); ++frame) {
        _position += pixels / frames;
        _game->Get<Input>().ReportFingerMove(_id, _position);
        _game->Step();
    }
}

void HeldFinger::Lift() {
    // Cleared first, so the destructor does nothing after an explicit `Lift`.
    Playtest* game = std::exchange(_game, nullptr);
    if (game == nullptr) return;
    game->Get<Input>().ReportFingerUp(_id);
    game->Step();
}

}
