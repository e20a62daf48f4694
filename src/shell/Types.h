/*
 * Declares the call that adds the shell's types to a registry.
 */
#pragma once

#include "Prelude.h"

namespace shell {

void AddShellTypes(TypeRegistry& types);

}
