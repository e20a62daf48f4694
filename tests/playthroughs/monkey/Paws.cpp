/*
 * Keeps a countdown for each finger and key that is down and reports the changes to Input. Touch
 * and Press start a contact, and Update, run before each frame, moves drifting fingers and
 * releases what has run out.
 */
#include "playthroughs/monkey/Paws.h"

#include "platform/device/Input.h"

namespace support {

FingerId Paws::Touch(Vec2 point, int frames, Vec2 drift) {
    _fingers[_nextFinger] = {point, drift, frames};
    _game.Get<Input>().ReportFingerDown(_nextFinger, point);
    return _nextFinger++;
}

void Paws::Move(FingerId finger, Vec2 pixels) {
    const auto found = _fingers.find(finger);
    if (found != _fingers.end()) _game.Get<Input>().ReportFingerMove(finger, found->second.position += pixels);
}

void Paws::Lift(FingerId finger) {
    if (_fingers.erase(finger) > 0) _game.Get<Input>().ReportFingerUp(finger);
}

void Paws::Press(const std::string& key, int frames) {
    // A key already held is not inserted again, so it keeps its old countdown and is not reported
    // down twice.
    if (_framesLeftOfKeys.emplace(key, frames).second) _game.Get<Input>().ReportKey(key, true);
}

void Paws::LetGoOfAll() {
    // Zero is the count at which Update releases, so the call below lets go of everything at once.
    for (auto& [finger, contact] : _fingers) contact.framesLeft = 0;
    for (auto& [key, framesLeft] : _framesLeftOfKeys) framesLeft = 0;
    Update();
}

void Paws::Update() {
    for (auto next = _fingers.begin(); next != _fingers.end();) {
        // Steps on before Lift can erase the entry, which would invalidate an iterator still
        // pointing at it.
        auto& [finger, contact] = *next++;
        if (contact.framesLeft-- == 0) {
            Lift(finger);
        } else if (contact.drift != Vec2(0)) {
            Move(finger, contact.drift);
        }
    }
    for (auto next = _framesLeftOfKeys.begin(); next != _framesLeftOfKeys.end();) {
        const auto held = next++;
        if (held->second-- > 0) continue;
        _game.Get<Input>().ReportKey(held->first, false);
        _framesLeftOfKeys.erase(held);
    }
}

}
