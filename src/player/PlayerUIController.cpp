/*
 * Keeps the fire button hidden from creation until the catalogue's menu opens, and switches a list
 * of objects set in the scene off and on around rides. The two paths share no state.
 */
#include "player/PlayerUIController.h"

#include "platform/ui/widgets/Button.h"
#include "player/controls/JSCustomButton.h"
#include "shell/catalogue/ModelsMenuController.h"

namespace player {

void PlayerUIController::Describe(Schema<PlayerUIController>& schema) {
    // The one required button, as OnCreate and OnMenuOpen use it without a check. The other fields
    // are only handed out from here.
    schema.Field("ShootButton", &PlayerUIController::ShootButton).Required();
    schema.Field("DeleteButton", &PlayerUIController::DeleteButton);
    schema.Field("NextButton", &PlayerUIController::NextButton);
    schema.Field("PrevButton", &PlayerUIController::PrevButton);
    schema.Field("DragButton", &PlayerUIController::DragButton);
    schema.Field("AllFightButton", &PlayerUIController::AllFightButton);
    schema.Field("ChangeTeamParent", &PlayerUIController::ChangeTeamParent);
    schema.Field("BlueTeamButton", &PlayerUIController::BlueTeamButton);
    schema.Field("RedTeamButton", &PlayerUIController::RedTeamButton);
    schema.Field("playerUiObjects", &PlayerUIController::playerUiObjects);
}

void PlayerUIController::OnCreate() {
    ShootButton->Object().SetActive(false);
    shell::ModelsMenuController::OnMenuOpen.Subscribe(*this, &PlayerUIController::OnMenuOpen);
}

// Runs at each opening of the menu; after the first it changes nothing unless the button was
// hidden in between.
void PlayerUIController::OnMenuOpen() { ShootButton->Object().SetActive(true); }

void PlayerUIController::ShowOnFootControls(bool show) {
    for (const Ref<SceneObject>& object : playerUiObjects) object->SetActive(show);
}

}
