/*
 * Builds one list of level buttons from the preset ones, those on the children of a content object
 * and an optional reload button. The list is filled at creation, because the presenter subscribes
 * to whatever it holds when it starts. Opening and closing only scale the screen up or down and
 * leave the list alone.
 */
#include "shell/levels/LevelsScreen.h"

#include <utility>

#include "shell/levels/LevelButton.h"

namespace shell {

void LevelsScreen::Describe(Schema<LevelsScreen>& schema) {
    schema.Field("content", &LevelsScreen::content);
    schema.Field("_levelButtons", &LevelsScreen::_levelButtons);
    schema.Field("reloadSceneButton", &LevelsScreen::reloadSceneButton);
    schema.Field("reloadSceneButtonDelay", &LevelsScreen::reloadSceneButtonDelay).AtLeast(0);
    schema.Field("openDuration", &LevelsScreen::openDuration).AtLeast(0);
    schema.Field("openEase", &LevelsScreen::openEase);
    schema.Action("Open", &LevelsScreen::Open);
    schema.Action("Close", &LevelsScreen::Close);
}

void LevelsScreen::Open() { TweenScale(Object(), 1, openDuration).From(0).Eased(openEase); }

void LevelsScreen::Close() { TweenScale(Object(), 0, openDuration).From(1).Eased(openEase); }

void LevelsScreen::OnCreate() {
    // The preset list is moved out first, because Gather appends to the same vector that is being
    // walked.
    for (const Ref<LevelButton>& preset : std::exchange(_levelButtons, {})) Gather(preset);
    if (content) {
        for (const SceneObject* child : content->Children()) Gather(child->GetComponent<LevelButton>());
    }
    if (!reloadSceneButton) return;

    // Ahead of the presenter's handler, which reads the index.
    reloadSceneButton->OnClick.Subscribe(
        *this, [this] { reloadSceneButton->SetIndex(GetWorld().Scenes().Active().BuildIndex()); });
    Gather(reloadSceneButton);
    CallAfter(*this, reloadSceneButtonDelay, [this] { reloadSceneButton->Interactable = true; });
}

// Drops nulls, such as a child without a LevelButton, and repeats: the presenter subscribes once
// per list item, so a button listed twice would be handled twice per click.
void LevelsScreen::Gather(const Ref<LevelButton>& button) {
    if (button && std::ranges::find(_levelButtons, button) == _levelButtons.end()) _levelButtons.push_back(button);
}

}
