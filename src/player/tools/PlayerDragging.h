#pragma once

#include <vector>

#include "Prelude.h"
#include "player/Crosshair.h"

namespace model {
class CreatedObject;
class IDraggable;
}

namespace vehicles {
class VehicleDetector;
}

namespace player {

class PlayerUIController;
class PlayerWeaponInventory;

/// Carrying: with the gravity gun in hand, one button picks up what is in the crosshair and puts it down again.
class PlayerDragging final : public Component {
public:
    static void Describe(Schema<PlayerDragging>& schema);

    bool IsDragging() const { return static_cast<bool>(_draggable); }
    /// What is carried, or null.
    model::IDraggable* GetDraggable() const { return _draggable.Get(); }
    /// Off for the length of a vehicle ride.
    void ChangeDetectStatus(bool status) { _canCheck = status; }

    void OnDragButtonClick();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// The button is offered for the aimed object or its parent, whichever is carriable, a boss's parent too.
    bool IsCarriableInSight() const;
    /// What a press picks up: the aimed object and then its parent, as far as they can be carried, and nothing at all
    /// when the aimed object is a boss.
    std::vector<model::IDraggable*> CarriablesInSight() const;
    void PickUp(model::IDraggable& draggable);
    void OnObjectDestroy(model::CreatedObject& destroyed);
    /// No vehicle can be boarded with something in hand.
    void Carry(model::IDraggable* draggable);

    LayerMask dragLayer;
    float dragDistance = 0;
    Ref<SceneObject> dragPoint;
    Ref<PlayerUIController> playerUIController;

    Ref<model::IDraggable> _draggable;
    bool _canCheck = true;
    Ref<PlayerWeaponInventory> _playerWeaponInventory;
    Ref<vehicles::VehicleDetector> _carDetector;
    Ref<vehicles::VehicleDetector> _helicopterDetector;
    Crosshair _crosshair;
};

}
