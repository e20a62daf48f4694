#pragma once

#include "Prelude.h"

namespace model {
class CreatedObject;
}

namespace platform {
class Button;
}

namespace player {

class PlayerDragging;

/// The buttons that turn and resize what the player carries. A creature is not scaled: it gains or loses a level.
class RotateAndScaleTool final : public Component {
public:
    static void Describe(Schema<RotateAndScaleTool>& schema);

    void RotateX() { RotateObject(kRight, angleDelta); }
    void RotateY() { RotateObject(kUp, angleDelta); }
    void RotateZ() { RotateObject(kForward, angleDelta); }
    /// Turns it about its own axis `direction`.
    void RotateObject(const Vec3& direction, float angle);
    // The entry's limits are compared by length, and before the step, which may so overshoot them.
    void ScaleUp();
    void ScaleDown();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { ShowObjectButtons(false); }

    void ShowObjectButtons(bool show);
    void ShowCreatureButtons(bool show);

    Ref<SceneObject> buttonsParent;
    float angleDelta = 0;  // degrees a press
    Ref<Button> xRotateButton;
    Ref<Button> yRotateButton;
    Ref<Button> zRotateButton;
    Ref<Button> scaleUpButton;
    Ref<Button> scaleDownButton;
    Ref<Button> yCharacterRotateButton;
    Ref<Button> CharacterScaleUpRotateButton;
    Ref<Button> CharacterScaleDownRotateButton;

    Ref<PlayerDragging> _playerDragging;
    /// What is carried, or was last. Both empty themselves when it is destroyed.
    Ref<model::CreatedObject> _currentCreatedObject;
    Ref<SceneObject> _currentTransformObject;
};

}
