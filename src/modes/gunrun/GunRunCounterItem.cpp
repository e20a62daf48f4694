/*
 * Describes an unlock entry and finds the one due at a given kill count.
 */
#include "modes/gunrun/GunRunCounterItem.h"

#include "model/CreatedObject_SO.h"

namespace modes {

void GunRunCounterItem::Describe(Schema<GunRunCounterItem>& schema) {
    schema.Field("KillsCount", &GunRunCounterItem::KillsCount).AtLeast(0);
    schema.Field("KillsItemReward", &GunRunCounterItem::KillsItemReward).Required();
}

const GunRunCounterItem* ClaimFirstAt(std::span<GunRunCounterItem> items, int kills) {
    for (GunRunCounterItem& item : items) {
        // The match is exact, so a skipped count would lose its item. With two items for 10 kills,
        // a first call gives the earlier one and a second call the other.
        if (item.KillsCount != kills || item.Claimed) continue;
        item.Claim();
        // Points into the caller's own list, and so is good only while that list is not resized.
        return &item;
    }
    return nullptr;
}

}
