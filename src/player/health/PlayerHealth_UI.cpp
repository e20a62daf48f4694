/*
 * Shows the player's health from PlayerHealth's events and runs the way back from death. A death
 * opens the screen and starts a countdown; the countdown or the button then calls RespawnPlayer,
 * whose event makes PlayerHealth refill and PlayerBehaviour switch its components on again.
 */
#include "player/health/PlayerHealth_UI.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "platform/render/Sprite.h"
#include "platform/ui/GraphicTweens.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "player/health/PlayerHealth.h"
#include "services/adverts/Ads.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace player {
namespace {

constexpr float kRespawnSeconds = 5;

}

void PlayerHealth_UI::Describe(Schema<PlayerHealth_UI>& schema) {
    schema.Field("playerHealthBarSlider", &PlayerHealth_UI::playerHealthBarSlider);
    schema.Field("playerBloodPanel", &PlayerHealth_UI::playerBloodPanel).Required();
    schema.Field("bloodSprites", &PlayerHealth_UI::bloodSprites).NotEmpty();
    schema.Field("deathScreen", &PlayerHealth_UI::deathScreen).Required();
    schema.Field("restartButton", &PlayerHealth_UI::restartButton).Required();
    schema.Field("appearTime", &PlayerHealth_UI::appearTime).AtLeast(0);
    schema.Field("disAppearTime", &PlayerHealth_UI::disAppearTime).AtLeast(0);
    schema.Field("ease", &PlayerHealth_UI::ease);
    schema.Field("hurtSound", &PlayerHealth_UI::hurtSound).Required();
    schema.Field("_deadSound", &PlayerHealth_UI::_deadSound).Required();
    schema.Field("_respawnInText", &PlayerHealth_UI::_respawnInText);
    schema.Needs<PlayerHealth>();
}

void PlayerHealth_UI::OnCreate() {
    _startPos = Object().Position();
    // This event belongs to the PlayerHealth on the same object, while the next two are static.
    Require<PlayerHealth>().OnDamageTaken.Subscribe(*this, &PlayerHealth_UI::OnDamageTaken);
    PlayerHealth::OnPlayerDeath.Subscribe(*this, &PlayerHealth_UI::OnPlayerDeath);
    PlayerHealth::OnHealthChange.Subscribe(*this, &PlayerHealth_UI::OnHealthChange);
    restartButton->OnClick.Subscribe(*this, &PlayerHealth_UI::RespawnPlayer);
}

void PlayerHealth_UI::OnFrame() {
    if (!PlayerHealth::IsDeadFlag() || !_respawnInText) return;
    if (_respawnInCounter > 0) {
        _respawnInCounter -= DeltaTime();
    } else if (!_respawnWas) {
        RespawnPlayer();
        // Limits the countdown to one respawn call for each death; OnPlayerDeath clears it again.
        _respawnWas = true;
    }
    // The cast cuts the fraction off: 4.98 shows as 4, and the whole last second, like a count
    // just below zero, shows as 0.
    _respawnInText->SetText(fmt::format("{0}", static_cast<int>(_respawnInCounter)));
}

void PlayerHealth_UI::OnHealthChange(float health, float maximum) {
    // The ratio can leave 0..1. Healing is reported before the cap, so 80 plus 50 with a maximum
    // of 100 gives 1.3, and a fatal blow can give less than 0.
    if (playerHealthBarSlider) playerHealthBarSlider->SetValue(health / maximum);
}

void PlayerHealth_UI::OnDamageTaken(SceneObject* /*attacker*/) {
    hurtSound->Play();
    playerBloodPanel->SetSprite(GetRandom().Pick(bloodSprites));
    // The fade out waits for the fade in to end, since both work on the same panel.
    FadeBlood(0, 1, appearTime).OnComplete(*this, [this] { FadeBlood(1, 0, disAppearTime); });
}

Tween PlayerHealth_UI::FadeBlood(float from, float to, float seconds) {
    return TweenFade(*playerBloodPanel, from, to, seconds).Eased(ease);
}

void PlayerHealth_UI::OnPlayerDeath() {
    TweenScale(deathScreen->Object(), 1, appearTime).From(0).Eased(Ease::Linear);
    // Set afresh at every death, or the next countdown would start from where the last one
    // stopped.
    _respawnInCounter = kRespawnSeconds;
    _respawnWas = false;
    _deadSound->PlayOneShot(_deadSound->Clip);
    Count("Dead");
}

// Reached from the restart button and from the countdown in OnFrame, whichever comes first.
void PlayerHealth_UI::RespawnPlayer() {
    // Only the dead: a press while the death screen shrinks away would send the player back to the start and count
    // and report a second respawn of the same death.
    if (!PlayerHealth::IsDeadFlag()) return;
    Object().SetPosition(_startPos);
    TweenScale(deathScreen->Object(), 0, appearTime).From(1).Eased(Ease::Linear);
    if (services::Ads::Singleton) services::Ads::Singleton->JustInter();
    // Raised after the move, so listeners find the player at the start position. PlayerHealth
    // clears the dead flag in answer, which closes the guard above.
    OnPlayerRespawn.Raise();
    Count("Respawn");
}

void PlayerHealth_UI::Count(std::string_view name) {
    // The name is also the key in Preferences, so renaming an event starts its count anew.
    services::AnalyticsEventManager::OnEvent(name, "whatCount", GetWorld().Get<Preferences>().Increment(name));
}

}
