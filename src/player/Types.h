/*
 * Declares the single call that registers the player module's component types.
 */
#pragma once

#include "Prelude.h"

namespace player {

void AddPlayerTypes(TypeRegistry& types);

}
