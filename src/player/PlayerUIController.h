#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class Button;
}

namespace player {

class JSCustomButton;

/// The hub of the on-foot controls: weapons and tools take their buttons from here instead of searching the screen.
class PlayerUIController final : public Component {
public:
    static void Describe(Schema<PlayerUIController>& schema);

    /// Hides the on-foot controls for a ride in any vehicle.
    void OnCarEnter() { ShowOnFootControls(false); }
    /// Shows them all, also those that were hidden before the ride.
    void OnCarExit() { ShowOnFootControls(true); }

    Ref<JSCustomButton> ShootButton;
    Ref<Button> DeleteButton;
    Ref<Button> NextButton;
    Ref<Button> PrevButton;
    Ref<Button> DragButton;
    Ref<SceneObject> AllFightButton;
    Ref<SceneObject> ChangeTeamParent;
    Ref<Button> BlueTeamButton;
    Ref<Button> RedTeamButton;

private:
    void OnCreate() override;

    void OnMenuOpen();
    void ShowOnFootControls(bool show);

    std::vector<Ref<SceneObject>> playerUiObjects;
};

}
