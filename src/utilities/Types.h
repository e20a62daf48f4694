/*
 * Declares the one call that registers the utility types.
 */
#pragma once

#include "Prelude.h"

namespace utilities {

void AddUtilityTypes(TypeRegistry& types);

}
