/*
 * Declares the one call that registers the model's types.
 */
#pragma once

#include "Prelude.h"

namespace model {

void AddModelTypes(TypeRegistry& types);

}
