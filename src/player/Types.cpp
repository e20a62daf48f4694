/*
 * Registers the player module's component types, with calls grouped mostly by source folder. A new
 * component needs its header above and its name in the matching group. Crosshair and PressShrink
 * are not listed because they are plain values that do not derive from Component.
 */
#include "player/Types.h"

#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/CameraMovement.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/JSCustomButton.h"
#include "player/controls/PressHoldInput.h"
#include "player/health/PlayerHealth.h"
#include "player/health/PlayerHealth_UI.h"
#include "player/money/PlayerMoney.h"
#include "player/money/PlayerMoney_UI.h"
#include "player/movement/BodyHeading.h"
#include "player/movement/JetpackController.h"
#include "player/movement/PlayerAnimator.h"
#include "player/movement/PlayerMovement.h"
#include "player/portals/ArrivalHeading.h"
#include "player/portals/Portal.h"
#include "player/portals/PortalGun.h"
#include "player/portals/PortalManager.h"
#include "player/portals/PortalOpening.h"
#include "player/portals/PortalParts.h"
#include "player/portals/PortalSpawnPoint.h"
#include "player/portals/PortalTransition.h"
#include "player/portals/testbed/MouseMovement.h"
#include "player/portals/testbed/PlayerController.h"
#include "player/possession/ControlledHealthBar.h"
#include "player/possession/EntityCameraController.h"
#include "player/possession/EntityController.h"
#include "player/possession/EntityController_UI.h"
#include "player/tools/DragPoint.h"
#include "player/tools/GravityGunRaycast.h"
#include "player/tools/PlayerDragging.h"
#include "player/tools/PlayerTeamChanger.h"
#include "player/tools/RotateAndScaleTool.h"
#include "player/tools/ToolBar.h"
#include "player/weapons/HandMotion.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "player/weapons/WeaponBehaviour.h"

namespace player {

void AddPlayerTypes(TypeRegistry& types) {
    types.Add<PlayerBehaviour, PlayerUIController>();
    types.Add<CameraMovement, FixedTouchField, JSCustomButton, PressHoldInput>();
    types.Add<BodyHeading, JetpackController, PlayerAnimator, PlayerMovement>();
    // Health and money share a call. In both, the UI type listens to the static events of the type
    // that holds the state; PlayerHealth also listens back to PlayerHealth_UI for the respawn.
    types.Add<PlayerHealth, PlayerHealth_UI, PlayerMoney, PlayerMoney_UI>();
    types.Add<DragPoint, GravityGunRaycast, PlayerDragging, PlayerTeamChanger, RotateAndScaleTool, ToolBar>();
    types.Add<PlayerWeaponInventory, WeaponBehaviour, HandMotion>();
    // The possession group. EntityController raises the events by which PlayerBehaviour switches
    // the player's object off and on.
    types.Add<ControlledHealthBar, EntityCameraController, EntityController, EntityController_UI>();
    types.Add<ArrivalHeading, Portal, PortalGun, PortalManager, PortalOpening, PortalParts, PortalSpawnPoint,
              PortalTransition>();
    // These two come from the portals' testbed folder, and are types apart from CameraMovement and
    // PlayerMovement above.
    types.Add<MouseMovement, PlayerController>();
}

}
