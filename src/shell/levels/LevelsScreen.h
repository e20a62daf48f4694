#pragma once

#include "Prelude.h"

namespace shell {

class LevelButton;

/// Gathers the level buttons of its scene, for the presenter to wire. One of them may reload the scene.
class LevelsScreen final : public Component {
public:
    static void Describe(Schema<LevelsScreen>& schema);

    const std::vector<Ref<LevelButton>>& LevelButtons() const { return _levelButtons; }

    void Open();
    void Close();

private:
    void OnCreate() override;

    void Gather(const Ref<LevelButton>& button);

    Ref<SceneObject> content;
    std::vector<Ref<LevelButton>> _levelButtons;
    Ref<LevelButton> reloadSceneButton;
    float reloadSceneButtonDelay = 0;  // seconds before it can be pressed
    float openDuration = 0;            // seconds
    Ease openEase = Ease::Linear;
};

}
