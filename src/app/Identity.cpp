/*
 * Takes the version from the GAME_VERSION macro when this is compiled.
 */
#include "app/Identity.h"

namespace app {

const char* const kGameVersion = GAME_VERSION;

}
