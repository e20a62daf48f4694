#include "player/Types.h"

#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/CameraMovement.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/JSCustomButton.h"
#include "player/controls/PressHoldInput.h"
#include "player/movement/BodyHeading.h"
#include "player/movement/JetpackController.h"
#include "player/movement/PlayerAnimator.h"
#include "player/movement/PlayerMovement.h"

namespace player {

void AddPlayerTypes(TypeRegistry& types) {
    types.Add<PlayerBehaviour, PlayerUIController>();
    types.Add<CameraMovement, FixedTouchField, JSCustomButton, PressHoldInput>();
    types.Add<BodyHeading, JetpackController, PlayerAnimator, PlayerMovement>();
}

}
