/*
 * Redraws the run's progress whenever the kill count changes and raises events for a kill, a new
 * weapon and the win. The goal and the weapon list are read from gunsSpawner each time, so no copy
 * is kept here. The search for the next weapon needs that list sorted by rising KillsCount.
 */
#include "modes/gunrun/GunRunProgress_UI.h"

#include <algorithm>

#include "model/CreatedObject_SO.h"
#include "modes/gunrun/GunRunPlayerKillsCounter.h"
#include "modes/gunrun/PlayerGunsSpawner.h"
#include "platform/render/Sprite.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace modes {

void GunRunProgress_UI::Describe(Schema<GunRunProgress_UI>& schema) {
    schema.Field("gunsSpawner", &GunRunProgress_UI::gunsSpawner).Required();
    schema.Field("killsText", &GunRunProgress_UI::killsText).Required();
    schema.Field("progressBar", &GunRunProgress_UI::progressBar).Required();
    schema.Field("prizeIcon", &GunRunProgress_UI::prizeIcon).Required();
    schema.Field("prizeKillsText", &GunRunProgress_UI::prizeKillsText).Required();
    schema.Field("victoryIcon", &GunRunProgress_UI::victoryIcon).Required();
    schema.Field("onKill", &GunRunProgress_UI::onKill);
    schema.Field("onNewWeapon", &GunRunProgress_UI::onNewWeapon);
    schema.Field("onVictory", &GunRunProgress_UI::onVictory);
}

void GunRunProgress_UI::OnCreate() {
    GunRunPlayerKillsCounter::OnCounterChanged.Subscribe(*this, &GunRunProgress_UI::OnCounterChanged);
    // No count is reported until the first death, so the starting state is drawn here.
    Show(0);
}

void GunRunProgress_UI::OnCounterChanged(int kills) {
    // Deaths after the win still raise the counter, and would push the text and bar past the goal.
    if (kills > gunsSpawner->KillsToWin()) return;
    Show(kills);
    onKill.Raise();
    const auto prizes = gunsSpawner->Prizes();
    if (std::ranges::count(prizes, kills, &GunRunCounterItem::KillsCount) > 0) onNewWeapon.Raise();
    // If the last weapon is due at the winning count, both this event and onNewWeapon are raised,
    // in that order: weapon, then victory.
    if (kills == gunsSpawner->KillsToWin()) onVictory.Raise();
}

void GunRunProgress_UI::Show(int kills) {
    const int killsToWin = gunsSpawner->KillsToWin();
    killsText->SetText(fmt::format("{} / {}", kills, killsToWin));
    // Divided as floats, since 5 of 20 would give 0 in integers instead of 0.25. The goal must be
    // above 0.
    progressBar->FillAmount = static_cast<float>(kills) / static_cast<float>(killsToWin);

    const auto prizes = gunsSpawner->Prizes();
    // Finds the first weapon that needs more than the present kills. With weapons at 5 and 12 and
    // a goal of 20, 5 kills point to 12, and 12 kills leave none, so the victory icon and 20 are
    // shown.
    const auto next = std::ranges::upper_bound(prizes, kills, {}, &GunRunCounterItem::KillsCount);
    const bool isWeaponLeft = next != prizes.end();
    prizeIcon->SetSprite(isWeaponLeft ? next->KillsItemReward->ModelIcon : victoryIcon);
    prizeKillsText->SetText(fmt::to_string(isWeaponLeft ? next->KillsCount : killsToWin));
}

}
