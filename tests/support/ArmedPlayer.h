#pragma once

#include <string_view>

#include "player/PlayerUIController.h"
#include "player/tools/GravityGunRaycast.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "support/Arena.h"

namespace support {

/// The shipped player in an arena, standing at (0, 0, -10). Its buttons are pressed directly, not through the screen.
class ArmedPlayer : public Arena {
public:
    explicit ArmedPlayer(TestWorldOptions options = {});

    SceneObject& Body() { return *_body; }
    template <class T>
    T& Get() {
        return *Ref(_body->GetComponentInChildren<T>(Search::IncludeInactive));
    }
    /// An object of the player or of its screen.
    SceneObject& Part(std::string_view name) { return *Ref(_body->Find(name)); }
    bool Shows(std::string_view name) { return Part(name).IsActive(); }

    /// A creature or a boss of 100 health that stands still until it is told otherwise.
    const model::CreatedObject_SO& Dummy(model::CreatedObjectType kind = model::CreatedObjectType::Entity);
    /// Spawns a dummy, lets it grow, and puts the crosshair on it.
    model::CreatedObject& FaceDummy(const Vec3& position,
                                    model::CreatedObjectType kind = model::CreatedObjectType::Entity);

    /// As a catalogue cell or a pickup stand does.
    static void Choose(const model::CreatedObject_SO& entry);
    void AimAt(const Vec3& point);
    /// Clicks the button even if it is hidden, and runs a frame.
    void Click(std::string_view button);
    void HoldFire(float seconds);

private:
    Ref<SceneObject> _body;
};

}
