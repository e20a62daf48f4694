#pragma once

#include "Prelude.h"

namespace player {

/// The commands that the player gives to creatures.
struct ToolBarActions {
    enum class ToolBarAction { Idle, WalkToMe, Fight, AllFight };
};

using ToolBarAction = ToolBarActions::ToolBarAction;

inline EnumNames NamesOf(ToolBarAction) { return {"Idle", "WalkToMe", "Fight", "AllFight"}; }

}
