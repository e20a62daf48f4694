#include "shell/levels/LevelButton.h"

#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Image.h"
#include "shell/levels/ReverseTimer.h"

namespace shell {

void LevelButton::Describe(Schema<LevelButton>& schema) {
    schema.Base<Button>();
    schema.Field("SceneIndex", &LevelButton::SceneIndex).AtLeast(1);
    schema.Field("lockedImage", &LevelButton::lockedImage);
    schema.Field("timerDelay", &LevelButton::timerDelay);
    schema.Action("SetupTimer", &LevelButton::SetupTimer);
}

void LevelButton::OnCreate() {
    if (lockedImage) lockedImage->Object().SetActive(false);
    _timer = GetComponent<ReverseTimer>();
    if (_timer) _timer->OnTimeOut.Subscribe(*this, &LevelButton::OnTimeOut);
}

void LevelButton::SetupTimer() {
    if (!_timer) return;
    const bool locked = timerDelay > 0 && !GetWorld().Get<Preferences>().HasKey(UnlockedKey());
    SetLocked(locked);  // first, since a countdown with nothing left unlocks at once
    if (locked) {
        _timer->SetupTimer(timerDelay);
    } else {
        _timer->HideTimer();
    }
}

void LevelButton::OnTimeOut() {
    GetWorld().Get<Preferences>().SetInt(UnlockedKey(), 1);
    SetLocked(false);
}

void LevelButton::SetLocked(bool locked) {
    Interactable = !locked;
    if (lockedImage) lockedImage->Object().SetActive(locked);
}

}
