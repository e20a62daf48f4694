/*
 * Holds the button back while it grows, then enables it and keeps its clip playing.
 */
#include "services/promotion/PromoButton.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/ui/widgets/Button.h"
#include "services/promotion/PopIn.h"

namespace services {

void PromoButton::Describe(Schema<PromoButton>& schema) {
    schema.Needs<Button>();
    schema.Needs<ClipPlayer>();
}

void PromoButton::OnCreate() {
    _button = Require<Button>();
    _animation = Require<ClipPlayer>();
}

void PromoButton::OnEnable() {
    // The same constant sets the length of the tween, so the button wakes as the pop ends.
    _timer = kPopInSeconds;
    _button->Interactable = false;
    _animation->Stop();
    _popIn = PopIn(Object(), _popIn);
}

void PromoButton::OnFrame() {
    if (_timer > 0) {
        _timer -= DeltaTime();
        return;
    }
    _button->Interactable = true;
    // Checked each frame, so a clip that has ended is started again.
    if (!_animation->IsPlaying()) _animation->Play();
}

}
