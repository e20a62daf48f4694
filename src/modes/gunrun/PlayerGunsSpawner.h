#pragma once

#include <span>
#include <string>
#include <vector>

#include "Prelude.h"
#include "modes/gunrun/GunRunCounterItem.h"

namespace player {
class PlayerWeaponInventory;
}

namespace modes {

/// Hands the player a gun run's weapons, one after another, as the kills mount up.
class PlayerGunsSpawner final : public Component {
public:
    static void Describe(Schema<PlayerGunsSpawner>& schema);

    /// The run is won. Raised at every kill after the one that earned the last weapon.
    static inline Event<> OnAllWeaponsClaimed;

    void GiveWeapon(const model::CreatedObject_SO& weapon);

    /// The weapons after the first, in ascending order of kills.
    std::span<const GunRunCounterItem> Prizes() const { return std::span(gunsItems).subspan(1); }
    int KillsToWin() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCounterChanged(int kills);
    std::string WhyItCannotEnd() const;

    Ref<player::PlayerWeaponInventory> playerWeaponInventory;
    std::vector<GunRunCounterItem> gunsItems;

    size_t _currentItemIndex = 0;  // of the weapon in hand
    bool _allWeaponsAdded = false;
};

}
