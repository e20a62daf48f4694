/*
 * Steps one value of a creature up and down and writes it to the creature's health, attack or
 * movement, as itemType says. Both buttons, SetupEntity and ResetValues end in UpdateUI, which
 * limits the value, shows it and then writes it. A row that has no creature still counts and shows
 * its value, but writes it nowhere.
 */
#include "shell/tuning/CheatMenuItem_UI.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace shell {
namespace {

using enum CheatMenuItemType;

struct Band {
    float top;
    float step;
};

// Values up to 100 move by 1, up to 1000 by 10, up to 10000 by 100, and larger ones by 1000. The
// tops must rise from band to band, as the search takes the first that fits.
constexpr std::array kBands{Band{100, 1}, Band{1000, 10}, Band{10000, 100}, Band{kInfinity, 1000}};
constexpr float kSpeedStep = 0.5F;
// Applies to the text alone: a speed of 2.5 is shown as 25, and one step of 0.5 as 5.
constexpr float kShownSpeedFactor = 10;

/// Plus counts a band's top to the next band and minus does not, so that across it the two undo each other.
float StepAt(CheatMenuItemType type, float value, auto isBelow) {
    if (type == Speed) return kSpeedStep;
    // The search leaves out the last band, so finding nothing yields that band and not an end that
    // can't be read. At 100, plus asks 100 < 100, fails and steps by 10 to 110; minus asks 100 <=
    // 100 and steps by 1 to 99.
    return std::find_if(kBands.begin(), kBands.end() - 1, [&](Band band) { return isBelow(value, band.top); })->step;
}

}

void CheatMenuItem_UI::Describe(Schema<CheatMenuItem_UI>& schema) {
    schema.Field("itemType", &CheatMenuItem_UI::itemType);
    schema.Field("itemText", &CheatMenuItem_UI::itemText).Required();
    schema.Field("plusButton", &CheatMenuItem_UI::plusButton).Required();
    schema.Field("minusButton", &CheatMenuItem_UI::minusButton).Required();
    schema.Field("minValue", &CheatMenuItem_UI::minValue);
    schema.Field("maxValue", &CheatMenuItem_UI::maxValue);
    // UpdateUI hands both limits to std::clamp, whose behaviour is undefined if the lower is above
    // the upper. Equal limits pass, and hold the value fixed.
    schema.Check([](const CheatMenuItem_UI& row) {
        return row.minValue <= row.maxValue ? "" : "minValue must not be above maxValue";
    });
}

void CheatMenuItem_UI::OnCreate() {
    plusButton->OnClick.Subscribe(*this, &CheatMenuItem_UI::OnPlusButtonClick);
    minusButton->OnClick.Subscribe(*this, &CheatMenuItem_UI::OnMinusButtonClick);
}

void CheatMenuItem_UI::SetupEntity(model::CreatedObject& entity) {
    // Must be set before ReadEntityValue, which follows the reference without testing it.
    _currentEntity = entity;
    ReadEntityValue();
    UpdateUI();
}

void CheatMenuItem_UI::OnPlusButtonClick() {
    ItemValue += StepAt(itemType, ItemValue, std::less());
    UpdateUI();
}

void CheatMenuItem_UI::OnMinusButtonClick() {
    ItemValue -= StepAt(itemType, ItemValue, std::less_equal());
    UpdateUI();
}

void CheatMenuItem_UI::ResetValues() {
    if (!_currentEntity) return;
    const model::CreatedObject& entity = *_currentEntity;
    if (itemType == Health && entity.Health) entity.Health->ResetHealthValue();
    if (itemType == Damage && entity.Attack) entity.Attack->ResetAttackValue();
    if (itemType == Speed && entity.Movement) entity.Movement->ResetSpeedValue();
    // ItemValue still holds the tuned number here. Without reading it again, UpdateUI would write
    // that number straight back over the reset.
    ReadEntityValue();
    UpdateUI();
}

void CheatMenuItem_UI::UpdateUI() {
    ItemValue = std::clamp(ItemValue, minValue, maxValue);
    ShowValue();
    UpdateEntityValues();
}

void CheatMenuItem_UI::UpdateEntityValues() {
    if (!_currentEntity) return;
    const model::CreatedObject& entity = *_currentEntity;
    if (itemType == Health && entity.Health) entity.Health->UpdateHealthValues(ItemValue);
    if (itemType == Damage && entity.Attack) entity.Attack->UpdateAttackValues(ItemValue);
    if (itemType == Speed && entity.Movement) entity.Movement->UpdateValues(ItemValue);
}

void CheatMenuItem_UI::ReadEntityValue() {
    const model::CreatedObject& entity = *_currentEntity;
    // If the creature lacks the part that the row tunes, ItemValue keeps its earlier number.
    if (itemType == Health && entity.Health) ItemValue = entity.Health->GetValue();
    if (itemType == Damage && entity.Attack) ItemValue = entity.Attack->GetValue();
    if (itemType == Speed && entity.Movement) ItemValue = entity.Movement->GetValue();
}

void CheatMenuItem_UI::ShowValue() {
    itemText->SetText(itemType == Speed ? fmt::format("{:g}", ItemValue * kShownSpeedFactor)
                                        : fmt::format("{:.0f}", ItemValue));
}

}
