/*
 * Stops and resumes game time and audio together, then tells the components.
 */
#include "platform/outside/adverts/GamePause.h"

#include <utility>

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace platform {

void GamePause::Set(bool on) {
    // A repeated Set(true) must stop here, or it would save the paused scale of 0 as the one to
    // restore.
    if (std::exchange(_isOn, on) == on) return;
    float& timeScale = _world.Time().TimeScale;
    if (on) _timeScaleBefore = timeScale;
    timeScale = on ? 0 : _timeScaleBefore;
    _world.Get<Audio>().Paused = on;
    _world.Broadcast([on](Component& component) { component.OnApplicationPause(on); });
}

}
