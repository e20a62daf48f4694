#pragma once

#include "Prelude.h"

namespace app {

/// Every component and asset type of the game that content may name.
TypeRegistry GameTypes();

}
