/*
 * Runs the base weapon's shot, then moves the portal part whose turn it is and passes the turn to
 * the other.
 */
#include "player/portals/PortalGun.h"

#include "player/portals/Portal.h"
#include "player/portals/PortalParts.h"

namespace player {

void PortalGun::Inject(Container& container) {
    WeaponBehaviour::Inject(container);
    _portal = container.Resolve<Portal>();
}

void PortalGun::OnShoot() {
    WeaponBehaviour::OnShoot();
    PortalParts& part = _currentPortalIndex == 0 ? _portal->portalA() : _portal->portalB();
    part.ChangePosition(*_playerMovement);
    // Flips between the two parts: 1 - 0 is 1, and 1 - 1 is 0.
    _currentPortalIndex = 1 - _currentPortalIndex;
}

}
