#pragma once

#include "Prelude.h"

namespace model {
class CreatedObject;
}

namespace platform {
class Button;
class Image;
}

namespace shell {

class CheatMenuChecker;
class CheatMenuItem_UI;

/// The menu that tunes a creature's health, damage and speed. It is shown and hidden by its scale alone.
class CheatMenu_UI final : public Component {
public:
    static void Describe(Schema<CheatMenu_UI>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnEntityChecked(model::CreatedObject& entity);
    void Open();
    void Close();
    void Reset();

    Ref<Button> OpenButton;
    Ref<Button> CloseButton;
    Ref<Button> ResetButton;
    Ref<CheatMenuItem_UI> DamageItem;
    Ref<CheatMenuItem_UI> HealthItem;
    Ref<CheatMenuItem_UI> SpeedItem;
    Ref<SceneObject> menuTransform;
    float animationDuration = 0;  // seconds
    Ease animationEase = Ease::Linear;
    Ref<Image> portrait;  // of the creature that the rows act on

    Ref<CheatMenuChecker> _cheatMenu;
};

}
