#pragma once

#include <functional>

#include "Prelude.h"

namespace platform {
class Button;
}

namespace modes {

/// Starts a gun run, and opens its end panel when it is won.
class GunRun_UI final : public Component {
public:
    static void Describe(Schema<GunRun_UI>& schema);

    static inline Event<> OnMiniGameStarted;

    /// `action` follows when the menu has finished growing, or shrinking.
    void OpenMenu(SceneObject& menu, std::function<void()> action = {}) { ScaleMenu(menu, 1, std::move(action)); }
    void CloseMenu(SceneObject& menu, std::function<void()> action = {}) { ScaleMenu(menu, 0, std::move(action)); }

private:
    void OnCreate() override;
    void OnStart() override { OnMiniGameStarted.Raise(); }
    void OnAllWeaponsClaimed() { OpenMenu(*miniGameEndUI); }
    void OnConfirmButton() { CloseMenu(*miniGameEndUI); }
    void ScaleMenu(SceneObject& menu, float scale, std::function<void()> action);

    Ref<Button> miniGameEndConfirmButton;
    Ref<SceneObject> miniGameEndUI;   // at scale 0 in the scene
    float animationDuration = 0.25F;  // seconds
    Ease animationEase = Ease::InOutExpo;
};

}
