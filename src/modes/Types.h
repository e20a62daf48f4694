/*
 * Declares the one call that registers the modes' components.
 */
#pragma once

#include "Prelude.h"

namespace modes {

void AddModeTypes(TypeRegistry& types);

}
