#pragma once

#include <span>

#include "Prelude.h"

namespace model {
class CreatedObject_SO;
}

namespace modes {

/// An enemy type or a weapon that a gun run unlocks at a number of kills.
struct GunRunCounterItem {
    static void Describe(Schema<GunRunCounterItem>& schema);

    void Claim() { Claimed = true; }

    int KillsCount = 0;
    const model::CreatedObject_SO* KillsItemReward = nullptr;
    bool Claimed = false;
};

/// Claims and gives the first unclaimed item for exactly this many kills, or null.
const GunRunCounterItem* ClaimFirstAt(std::span<GunRunCounterItem> items, int kills);

}
