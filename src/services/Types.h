/*
 * Declares the single call that registers the service components.
 */
#pragma once

#include "Prelude.h"

namespace services {

void AddServiceTypes(TypeRegistry& types);

}
