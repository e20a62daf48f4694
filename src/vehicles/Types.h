/*
 * Declares the one call that registers the vehicle components.
 */
#pragma once

#include "Prelude.h"

namespace vehicles {

void AddVehicleTypes(TypeRegistry& types);

}
