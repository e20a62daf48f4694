/*
 * Declares the one call that registers the creatures' component types.
 */
#pragma once

#include "Prelude.h"

namespace creatures {

void AddCreatureTypes(TypeRegistry& types);

}
