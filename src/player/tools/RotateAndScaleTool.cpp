/*
 * Turns and resizes the object that PlayerDragging reports as carried. OnFrame reads it anew each
 * frame, picks one of two button sets and stores the object with its scene object; the click
 * handlers act on that stored pair and do not ask PlayerDragging. Plain objects turn about three
 * axes and scale in steps, while creatures get buttons for one axis and change level instead.
 */
#include "player/tools/RotateAndScaleTool.h"

#include "creatures/badges/CreatedObjectLevel.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "model/PlayableCreature.h"
#include "platform/ui/widgets/Button.h"
#include "player/tools/PlayerDragging.h"

namespace player {
namespace {

constexpr float kLevelSeconds = 0.25F;

}

void RotateAndScaleTool::Describe(Schema<RotateAndScaleTool>& schema) {
    using Tool = RotateAndScaleTool;
    schema.Field("buttonsParent", &Tool::buttonsParent).Required();
    schema.Field("angleDelta", &Tool::angleDelta);
    schema.Field("xRotateButton", &Tool::xRotateButton).Required();
    schema.Field("yRotateButton", &Tool::yRotateButton).Required();
    schema.Field("zRotateButton", &Tool::zRotateButton).Required();
    schema.Field("scaleUpButton", &Tool::scaleUpButton).Required();
    schema.Field("scaleDownButton", &Tool::scaleDownButton).Required();
    schema.Field("yCharacterRotateButton", &Tool::yCharacterRotateButton).Required();
    schema.Field("CharacterScaleUpRotateButton", &Tool::CharacterScaleUpRotateButton).Required();
    schema.Field("CharacterScaleDownRotateButton", &Tool::CharacterScaleDownRotateButton).Required();
    schema.Needs<PlayerDragging>();
}

void RotateAndScaleTool::OnCreate() {
    _playerDragging = Require<PlayerDragging>();
    xRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::RotateX);
    yRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::RotateY);
    zRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::RotateZ);
    // Both button sets share the Y turn and the two size handlers; ScaleUp and ScaleDown
    // themselves tell creatures from plain objects.
    yCharacterRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::RotateY);
    scaleUpButton->OnClick.Subscribe(*this, &RotateAndScaleTool::ScaleUp);
    CharacterScaleUpRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::ScaleUp);
    scaleDownButton->OnClick.Subscribe(*this, &RotateAndScaleTool::ScaleDown);
    CharacterScaleDownRotateButton->OnClick.Subscribe(*this, &RotateAndScaleTool::ScaleDown);
}

void RotateAndScaleTool::OnFrame() {
    model::IDraggable* draggable = _playerDragging->GetDraggable();
    model::CreatedObject* carried = draggable != nullptr ? draggable->GetObject() : nullptr;

    buttonsParent->SetActive(carried != nullptr);
    // Having a level decides the set, so a carried object shows exactly one, and with nothing
    // carried both are hidden.
    ShowCreatureButtons(carried != nullptr && carried->CreatedObjectLevel);
    ShowObjectButtons(carried != nullptr && !carried->CreatedObjectLevel);

    if (_currentCreatedObject) _currentCreatedObject->DisableOutline();
    if (carried == nullptr) return;
    // The two are set together, which is why the handlers need to test just one of them.
    _currentCreatedObject = carried;
    _currentTransformObject = carried->Object();
}

void RotateAndScaleTool::ShowObjectButtons(bool show) {
    for (const auto& button : {xRotateButton, zRotateButton, yRotateButton, scaleUpButton, scaleDownButton})
        button->Object().SetActive(show);
}

void RotateAndScaleTool::ShowCreatureButtons(bool show) {
    for (const auto& button : {yCharacterRotateButton, CharacterScaleUpRotateButton, CharacterScaleDownRotateButton})
        button->Object().SetActive(show);
}

void RotateAndScaleTool::RotateObject(const Vec3& direction, float angle) {
    if (!_currentTransformObject) return;
    // Multiplying on the right applies the turn in the object's own axes; on the left it would
    // turn about fixed ones. With angleDelta 15, RotateY adds the Euler angles (0, 15, 0).
    _currentTransformObject->SetRotation(_currentTransformObject->Rotation() * FromEuler(direction * angle));
}

void RotateAndScaleTool::ScaleUp() {
    if (!_currentTransformObject) return;
    if (IsPlayableCreature(_currentCreatedObject->CreatedObjectType)) {
        // A creature without a level, or already at the top one, stays as it is and does not fall
        // through to scaling.
        const auto& level = _currentCreatedObject->CreatedObjectLevel;
        if (level && !level->IsMaxLevel()) level->IncreaseLevel(Ease::Linear, kLevelSeconds);
        return;
    }
    const model::CreatedObject_SO& entry = *_currentCreatedObject->CurrentObjectData;
    const Vec3 scale = _currentTransformObject->LocalScale();
    // With MaxScale (2, 2, 2), length about 3.46, a scale of 1.9 on each axis, about 3.29, may
    // still grow. A ScaleDelta of 0.2 makes it 2.1, about 3.64, and the next press does nothing.
    if (glm::length(scale) < glm::length(entry.MaxScale))
        _currentTransformObject->SetLocalScale(scale + entry.ScaleDelta);
}

void RotateAndScaleTool::ScaleDown() {
    if (!_currentTransformObject) return;
    if (IsPlayableCreature(_currentCreatedObject->CreatedObjectType)) {
        const auto& level = _currentCreatedObject->CreatedObjectLevel;
        if (level && !level->IsMinLevel()) level->DecreaseLevel(Ease::Linear, kLevelSeconds);
        return;
    }
    const model::CreatedObject_SO& entry = *_currentCreatedObject->CurrentObjectData;
    const Vec3 scale = _currentTransformObject->LocalScale();
    // A scale exactly as long as MinScale is not reduced any further.
    if (glm::length(scale) > glm::length(entry.MinScale))
        _currentTransformObject->SetLocalScale(scale - entry.ScaleDelta);
}

}
