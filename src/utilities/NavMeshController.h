#pragma once

#include "Prelude.h"

namespace utilities {

/// Marks the object that holds a map's navigation surface. It has no behaviour.
class NavMeshController final : public Component {};

}
