#pragma once

#include "support/Playtest.h"

namespace support {

/// Ends the test unless all holds that must hold between any two frames, whatever the player has done: every placement
/// is a number, the registry agrees with the creatures, there is one scene besides the boot scene, and a camera draws.
void CheckInvariants(Playtest& game);

/// For when every finger and key has let go: no button or joystick may be stuck.
void CheckNothingIsHeld(Playtest& game);

}
