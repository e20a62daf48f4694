#pragma once

#include "Prelude.h"
#include "player/weapons/WeaponBehaviour.h"

namespace player {

class Portal;

/// Each shot puts a portal in place: A, then B, then A again.
class PortalGun final : public WeaponBehaviour {
public:
    static void Describe(Schema<PortalGun>& schema) { schema.Base<WeaponBehaviour>(); }

    void Inject(Container& container) override;
    void OnShoot() override;

private:
    int _currentPortalIndex = 0;  // the part that the next shot moves
    Ref<Portal> _portal;
};

}
