/*
 * Gives the first weapon at the start and a further one whenever the kill counter reaches the next
 * entry's KillsCount. The counter's event drives everything after OnStart. The index, the claimed
 * marks and the flag must advance together, which is why the schema insists on rising kill counts.
 */
#include "modes/gunrun/PlayerGunsSpawner.h"

#include <algorithm>

#include "model/CreatedObject_SO.h"
#include "modes/gunrun/GunRunPlayerKillsCounter.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace modes {
namespace {

bool IsWeapon(const GunRunCounterItem& item) {
    return item.KillsItemReward->GetCreatedObjectType() == model::CreatedObjectType::Weapon;
}

}

void PlayerGunsSpawner::Describe(Schema<PlayerGunsSpawner>& schema) {
    schema.Field("playerWeaponInventory", &PlayerGunsSpawner::playerWeaponInventory).Required();
    schema.Field("gunsItems", &PlayerGunsSpawner::gunsItems).NotEmpty();
    schema.Check(&PlayerGunsSpawner::WhyItCannotEnd);
}

std::string PlayerGunsSpawner::WhyItCannotEnd() const {
    if (!std::ranges::all_of(gunsItems, IsWeapon)) return "every entry of gunsItems must be of type Weapon";
    // Starting from 0 makes the first prize cost at least one kill. Counts of 5 and 12 pass, while
    // 5 and 5 fail at the second.
    int previous = 0;
    for (const GunRunCounterItem& prize : Prizes()) {
        if (prize.KillsCount <= previous) {
            return "each weapon needs more kills than the one before, or the run never ends";
        }
        previous = prize.KillsCount;
    }
    return "";
}

int PlayerGunsSpawner::KillsToWin() const {
    // That all weapons are out is only noticed at a kill, and the run ends at the one after.
    return (Prizes().empty() ? 1 : Prizes().back().KillsCount) + 1;
}

void PlayerGunsSpawner::OnCreate() {
    GunRunPlayerKillsCounter::OnCounterChanged.Subscribe(*this, &PlayerGunsSpawner::OnCounterChanged);
}

void PlayerGunsSpawner::OnStart() {
    GiveWeapon(*gunsItems.front().KillsItemReward);
    // Claimed by hand because no kill earns it, and the check for all weapons covers this entry
    // too.
    gunsItems.front().Claim();
}

void PlayerGunsSpawner::GiveWeapon(const model::CreatedObject_SO& weapon) {
    playerWeaponInventory->AddWeaponLocally(weapon);
    services::AnalyticsEventManager::OnEvent("GunRunWeapons", "whatWeapon",
                                             fmt::format("{0},{1}", _currentItemIndex, weapon.Name()));
}

void PlayerGunsSpawner::OnCounterChanged(int kills) {
    if (_allWeaponsAdded) return OnAllWeaponsClaimed.Raise();
    // The index moves on before GiveWeapon reads it, so analytics gets 0 for the starting weapon
    // and 1 for the first prize.
    if (ClaimFirstAt(gunsItems, kills) != nullptr) GiveWeapon(*gunsItems[++_currentItemIndex].KillsItemReward);
    _allWeaponsAdded = std::ranges::all_of(gunsItems, &GunRunCounterItem::Claimed);
}

}
