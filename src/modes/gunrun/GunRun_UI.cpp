/*
 * Menus open and close here by tweening their scale to 1 or 0. The gun spawner's event opens the
 * end panel, and a click on its button shrinks it again.
 */
#include "modes/gunrun/GunRun_UI.h"

#include "modes/gunrun/PlayerGunsSpawner.h"
#include "platform/ui/widgets/Button.h"

namespace modes {

void GunRun_UI::Describe(Schema<GunRun_UI>& schema) {
    schema.Field("miniGameEndConfirmButton", &GunRun_UI::miniGameEndConfirmButton).Required();
    schema.Field("miniGameEndUI", &GunRun_UI::miniGameEndUI).Required();
    schema.Field("animationDuration", &GunRun_UI::animationDuration).AtLeast(0);
    schema.Field("animationEase", &GunRun_UI::animationEase);
}

void GunRun_UI::OnCreate() {
    miniGameEndConfirmButton->OnClick.Subscribe(*this, &GunRun_UI::OnConfirmButton);
    PlayerGunsSpawner::OnAllWeaponsClaimed.Subscribe(*this, &GunRun_UI::OnAllWeaponsClaimed);
}

void GunRun_UI::ScaleMenu(SceneObject& menu, float scale, std::function<void()> action) {
    const Tween tween = TweenScale(menu, scale, animationDuration).Eased(animationEase);
    // Callers may leave the action out; an empty function is not handed to the tween, which would
    // otherwise call it.
    if (action) tween.OnComplete(*this, std::move(action));
}

}
