/*
 * Shows a drag button while something carriable is in the crosshair, picks it up on one press and
 * puts it down on the next. _draggable holds the state: each frame uses it to decide whether the
 * button shows, and the late frame pins the carried object to dragPoint. Picking up, putting down
 * and the destruction of the carried object go through Carry, which also switches vehicle
 * detection off and on.
 */
#include "player/tools/PlayerDragging.h"

#include "model/CreatedObject.h"
#include "model/IDraggable.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerUIController.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "vehicles/boarding/PlayerCarDetector.h"
#include "vehicles/boarding/PlayerHelicopterDetector.h"

namespace player {

using model::IDraggable;

namespace {

// Gives null for no object, for one without an IDraggable and for a boss, so a caller can pass a
// parent that may not exist.
IDraggable* CarriableOn(const SceneObject* object) {
    auto* draggable = object != nullptr ? object->GetComponent<IDraggable>() : nullptr;
    return draggable != nullptr && draggable->GetType() != model::CreatedObjectType::Boss ? draggable : nullptr;
}

}

void PlayerDragging::Describe(Schema<PlayerDragging>& schema) {
    schema.Field("dragLayer", &PlayerDragging::dragLayer);
    schema.Field("dragDistance", &PlayerDragging::dragDistance).AtLeast(0);
    schema.Field("dragPoint", &PlayerDragging::dragPoint).Required();
    schema.Field("playerUIController", &PlayerDragging::playerUIController).Required();
    schema.Needs<PlayerWeaponInventory>();
}

void PlayerDragging::OnCreate() {
    playerUIController->DragButton->OnClick.Subscribe(*this, &PlayerDragging::OnDragButtonClick);
    _playerWeaponInventory = Require<PlayerWeaponInventory>();
    _carDetector = GetComponent<vehicles::PlayerCarDetector>();
    _helicopterDetector = GetComponent<vehicles::PlayerHelicopterDetector>();
    _crosshair = Crosshair(GetWorld());
}

void PlayerDragging::OnFrame() {
    if (!_playerWeaponInventory->IsDefaultWeapon()) return;
    if (!_canCheck) _draggable = nullptr;
    playerUIController->DragButton->Object().SetActive(_canCheck && (IsDragging() || IsCarriableInSight()));
}

// Late, so that a carried creature's own walking never shows.
void PlayerDragging::OnLateFrame() {
    if (_draggable) _draggable->GetDraggableTransform().SetPosition(dragPoint->Position());
}

void PlayerDragging::OnDragButtonClick() {
    // A press with something in hand only puts it down; picking up takes another press. OnDragEnd
    // has to come before Carry, which overwrites _draggable.
    if (_draggable) {
        _draggable->OnDragEnd();
        Carry(nullptr);
        return;
    }
    for (IDraggable* draggable : CarriablesInSight()) PickUp(*draggable);
}

bool PlayerDragging::IsCarriableInSight() const {
    const SceneObject* aimed = _crosshair.AimedObject(dragDistance, dragLayer);
    return aimed != nullptr && (CarriableOn(aimed) != nullptr || CarriableOn(aimed->Parent()) != nullptr);
}

std::vector<IDraggable*> PlayerDragging::CarriablesInSight() const {
    const SceneObject* aimed = _crosshair.AimedObject(dragDistance, dragLayer);
    if (aimed == nullptr) return {};

    std::vector<IDraggable*> carriables;
    for (const SceneObject* object : {aimed, static_cast<const SceneObject*>(aimed->Parent())}) {
        auto* draggable = object != nullptr ? object->GetComponent<IDraggable>() : nullptr;
        if (draggable == nullptr) continue;
        if (draggable->GetType() == model::CreatedObjectType::Boss) break;  // a press on a boss picks up nothing
        carriables.push_back(draggable);
    }
    return carriables;
}

void PlayerDragging::PickUp(IDraggable& draggable) {
    Carry(&draggable);
    draggable.OnDragStart(*dragPoint);
    if (model::CreatedObject* object = draggable.GetObject()) {
        // Putting an object down leaves this subscription in place, so picking the same one up
        // again would add a second. Removing it first keeps one handler per object.
        object->OnObjectDestroy.Unsubscribe(*this, &PlayerDragging::OnObjectDestroy);
        object->OnObjectDestroy.Subscribe(*this, &PlayerDragging::OnObjectDestroy);
    }
}

void PlayerDragging::OnObjectDestroy(model::CreatedObject& destroyed) {
    // An object put down earlier still reports here, and its end must not drop what is carried
    // now.
    if (_draggable && _draggable->GetObject() == &destroyed) Carry(nullptr);
}

void PlayerDragging::Carry(IDraggable* draggable) {
    _draggable = draggable;
    // Either detector may be absent. Null turns detection back on, an object turns it off.
    if (_carDetector) _carDetector->ChangeDetectState(draggable == nullptr);
    if (_helicopterDetector) _helicopterDetector->ChangeDetectState(draggable == nullptr);
}

}
