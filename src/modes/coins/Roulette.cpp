/*
 * Runs a wheel whose prize is the coin money collected so far times the number last touched by the
 * pointer. Segments entering the trigger set _whatPrize, and OnFrame turns it into the sum on
 * show. Pressing the button copies that sum to NewMoney and hands over to Ads; the panel closes
 * when ReceieveReward or ExitTheRoulettePanelInterEnd is called. RouletteController adds to
 * NewMoneyInUI and opens the panel.
 */
#include "modes/coins/Roulette.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/physics/Collider2D.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney.h"
#include "services/adverts/Ads.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace modes {
namespace {

constexpr float kExitButtonDelay = 3;  // seconds

// The whole tag must be a number: "3" gives 3, while "3x", an empty tag or a number too large for
// an int gives nothing.
std::optional<int> MultiplierOf(const Collider2D& segment) {
    const std::string& tag = segment.Object().Tag;
    const char* const tagEnd = tag.data() + tag.size();
    int multiplier = 0;
    const auto [numberEnd, error] = std::from_chars(tag.data(), tagEnd, multiplier);
    if (error != std::errc() || numberEnd != tagEnd) return std::nullopt;
    return multiplier;
}

bool HasNumberedSegment(const SceneObject& panel) {
    // Inactive children are searched too, since the panel may be closed when the check runs.
    return std::ranges::any_of(panel.GetComponentsInChildren<Collider2D>(Search::IncludeInactive),
                               [](const Collider2D* segment) { return MultiplierOf(*segment).has_value(); });
}

}

void Roulette::Describe(Schema<Roulette>& schema) {
    schema.Field("_newMoneyText", &Roulette::_newMoneyText).Required();
    schema.Field("_newMoneyInUIText", &Roulette::_newMoneyInUIText).Required();
    schema.Field("_roulettePanel", &Roulette::_roulettePanel);
    schema.Field("_roulettePanelExitButton", &Roulette::_roulettePanelExitButton).Required();
    schema.Field("_roulettePressButton", &Roulette::_roulettePressButton).Required();
    schema.Field("onSegmentReached", &Roulette::onSegmentReached);
    schema.Field("onPrizePaid", &Roulette::onPrizePaid);
    schema.Needs<Collider2D>();
    schema.Check([](const Roulette& roulette) {
        // The panel is optional, and without one there is no wheel to check.
        const bool isSound = !roulette._roulettePanel || HasNumberedSegment(*roulette._roulettePanel);
        return isSound ? "" : "the wheel needs segments: Collider2Ds whose tags are whole numbers";
    });
}

void Roulette::OnStart() {
    // Neither button closes the panel or pays by itself; both pass the request to Ads.
    _roulettePanelExitButton->OnClick.Subscribe(*this,
                                                [] { services::Ads::Singleton->ReceiveMoneyFromRouletteWoInter(); });
    _roulettePressButton->OnClick.Subscribe(*this, &Roulette::RecieveMoneyReward);
}

void Roulette::OnFrame() {
    // With 25 collected and the pointer on 3, this shows 75. It stays 0 until a first segment has
    // been touched.
    _newMoneyCurrent = NewMoneyInUI * _whatPrize;
    _newMoneyText->SetText(fmt::to_string(_newMoneyCurrent));
    // Kept up to date, or the panel's sum would no longer add up once a thumb that stays on the joystick walks on,
    // into more coins.
    _newMoneyInUIText->SetText(fmt::to_string(NewMoneyInUI));
}

void Roulette::OnTriggerEnter2D(Collider2D& other) {
    const std::optional<int> multiplier = MultiplierOf(other);
    // Colliders without a number leave the last multiplier in place.
    if (!multiplier) return;
    _whatPrize = static_cast<float>(*multiplier);
    onSegmentReached.Raise();
}

void Roulette::RoulettePanelSetActive(bool active) {
    if (!_roulettePanel) return;
    _roulettePanel->SetActive(active);
    if (active) {
        // Not awaited, so the rest of the opening goes on while the exit button waits out its
        // delay.
        RevealExitButton();
        _newMoneyInUIText->SetText(fmt::to_string(NewMoneyInUI));
    } else {
        NewMoneyInUI = 0;
    }
}

Routine Roulette::RevealExitButton() {
    _roulettePanelExitButton->Object().SetActive(false);
    co_await Seconds(kExitButtonDelay);
    _roulettePanelExitButton->Object().SetActive(true);
}

void Roulette::RecieveMoneyReward() {
    // The wheel may turn and more coins may come in before the reward is paid, and OnFrame would
    // change _newMoneyCurrent with them. The copy keeps the sum the player pressed for.
    NewMoney = _newMoneyCurrent;
    services::Ads::Singleton->ReceiveMoneyFromRoulette();
}

void Roulette::ReceieveReward() {
    // This comes on top of what the coins paid when picked up: 15 collected at a multiplier of 3
    // adds another 45.
    player::PlayerMoney::Instance->AddMoney(static_cast<int>(NewMoney));
    End("Reward");
    onPrizePaid.Raise();
}

// Both ways out pass through here, so the coin money is reset and the outcome reported in either
// case.
void Roulette::End(std::string_view how) {
    RoulettePanelSetActive(false);
    services::AnalyticsEventManager::OnEvent("RouletteEnded", "How", how);
}

}
