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
    if (GetWorld().Get<Preferences>().HasKey(UnlockedKey())) {
        SetLocked(false);
    } else if (timerDelay > 0) {
        // Locked before the countdown starts: one with nothing left (a saved remainder at or below 0) runs out at
        // once, inside this call, and a lock set after it would keep the opened button shut for the whole visit.
        SetLocked(true);
        _timer->SetupTimer(timerDelay);
    } else {
        _timer->HideTimer();
        SetLocked(false);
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
