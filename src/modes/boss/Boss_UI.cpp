/*
 * Switches between two displays, a countdown to the next boss and the health bar of the present
 * one, with _bossHealth as the switch. The spawner's OnBossSpawn sets that reference and the
 * boss's own OnDead clears it, while OnFrame reads it to choose which display to refresh. OnCreate
 * has to find the spawner before OnStart can ask for its delay and index. The time left is kept in
 * _min and _sec, and the timer text is written from them.
 */
#include "modes/boss/Boss_UI.h"

#include <cmath>

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "modes/boss/BossSpawner.h"
#include "platform/device/Preferences.h"
#include "platform/render/Sprite.h"
#include "platform/ui/GraphicTweens.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace modes {
namespace {

constexpr int kSecondsInMinute = 60;

}

void Boss_UI::Describe(Schema<Boss_UI>& schema) {
    schema.Field("timerText", &Boss_UI::timerText).Required();
    schema.Field("bossNameText", &Boss_UI::bossNameText).Required();
    schema.Field("bossHealthBar", &Boss_UI::bossHealthBar).Required();
    schema.Field("bossIcon", &Boss_UI::bossIcon).Required();
    schema.Field("bossIcons", &Boss_UI::bossIcons).NotEmpty();
    schema.Field("healthBarTransform", &Boss_UI::healthBarTransform).Required();
    schema.Field("timerTransform", &Boss_UI::timerTransform).Required();
    schema.Field("animationDuration", &Boss_UI::animationDuration).AtLeast(0);
    schema.Field("animationEase", &Boss_UI::animationEase);
    schema.Needs<BossSpawner>();
    // OnStart looks the pictures up by boss index, so a list shorter than the spawner's would be
    // read past its end. A missing spawner passes here, because Needs already asks for one.
    schema.Check([](const Boss_UI& ui) {
        const auto* spawner = ui.GetComponent<BossSpawner>();
        const bool isShort = spawner != nullptr && std::ssize(ui.bossIcons) < spawner->BossCount();
        return isShort ? "bossIcons needs a picture for every boss" : "";
    });
}

void Boss_UI::OnCreate() {
    _bossSpawner = Require<BossSpawner>();
    _bossSpawner->OnBossSpawn.Subscribe(*this, &Boss_UI::OnBossSpawn);
    // Hidden by its scale, which OnBossSpawn grows to 1 and OnBossDead shrinks back to 0.
    healthBarTransform->SetLocalScale(Vec3(0));
}

void Boss_UI::OnStart() {
    RestartCountdown();

    const auto& saved = GetWorld().Get<Preferences>();
    const int spawnerIndex = _bossSpawner->CurrentBossIndex;
    LogInfo("Prefs = {0}, Index = {1}", saved.GetInt(BossSpawner::kBossIndexKey), spawnerIndex);
    // Clamped as the spawner clamps it: a stored index past a shortened list would read beyond the pictures.
    const int index = _bossSpawner->ClampedIndex(saved.GetInt(BossSpawner::kBossIndexKey, spawnerIndex));
    // Indexes count from 0 and labels from 1, so index 2 is shown as #3.
    ShowBoss(bossIcons[index], index + 1);
}

void Boss_UI::OnFrame() {
    if (_bossHealth) {
        _fillMultiplier = 1 / _bossHealth->StartHealth();
        bossHealthBar->FillAmount = _fillMultiplier * _bossHealth->CurrentHealth();
    } else {
        RunCountdown();
    }
}

void Boss_UI::OnBossSpawn(model::CreatedObject& boss, const model::BossSettings& settings) {
    _bossHealth = boss.Health;
    _bossHealth->OnDead.Subscribe(*this, &Boss_UI::OnBossDead);
    TweenScale(*healthBarTransform, 1, animationDuration).Eased(animationEase);
    TweenFill(*bossHealthBar, 0, 1, animationDuration).Eased(animationEase);
    // The index moves on only at a death, so during the spawn event it still belongs to this boss.
    UpdateIcon(settings, _bossSpawner->CurrentBossIndex + 1);
    timerTransform->SetActive(false);
}

void Boss_UI::OnBossDead() {
    timerTransform->SetActive(true);
    // Without this OnFrame would go on reading the dead boss's health and never return to the
    // countdown.
    _bossHealth = nullptr;
    RestartCountdown();
    TweenScale(*healthBarTransform, 0, animationDuration).Eased(animationEase);
}

void Boss_UI::UpdateIcon(const model::BossSettings& settings, int number) { ShowBoss(settings.BossSprite, number); }

void Boss_UI::ShowBoss(const Sprite* picture, int number) {
    bossIcon->SetSprite(picture);
    bossNameText->SetText(fmt::format("#{0}", number));
}

// The cast drops a fraction of a second: a delay of 7.9 counts down from 7.
void Boss_UI::RestartCountdown() { timerText->SetText(FormatSeconds(static_cast<int>(_bossSpawner->SpawnDelay))); }

// For example, 125 seconds set _min to 2 and _sec to 5, which reads 02:05.
std::string Boss_UI::FormatSeconds(int totalSeconds) {
    const int wholeMinutes = totalSeconds / kSecondsInMinute;
    _min = static_cast<float>(wholeMinutes);
    _sec = static_cast<float>(totalSeconds % kSecondsInMinute);
    return CountdownText();
}

void Boss_UI::RunCountdown() {
    timerText->SetText(CountdownText());
    if (!AreBossesHeldBack()) _sec -= DeltaTime();
    if (_sec > 0) return;
    // A minute is borrowed whenever the seconds run out. A delay of 90 starts as 1 and 30, turns
    // into 0 and 60 after half a minute, and hides the timer a minute later.
    if (_min >= 1) {
        _sec = kSecondsInMinute;
        --_min;
    } else {
        timerTransform->SetActive(false);
    }
}

// Rounding to integers first lets the two-digit padding apply: 4.6 seconds show as 05.
std::string Boss_UI::CountdownText() const { return fmt::format("{:02}:{:02}", std::lround(_min), std::lround(_sec)); }

}
