#pragma once

namespace model {

/// The side that a creature fights on.
enum class CreatedObjectTeamType { Blue, Red, None };

}
