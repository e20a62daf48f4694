#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "model/settings/BossSettings.h"

namespace platform {
class Image;
class Text;
}
namespace model {
class CreatedObject;
}
namespace creatures {
class CreatedObjectHealth;
}

namespace modes {

class BossSpawner;

/// Shows which boss is next and the time until it comes, and then its health.
/// The countdown is a clock of its own: the boss comes by the spawner's, whatever this one shows.
class Boss_UI final : public Component {
public:
    static void Describe(Schema<Boss_UI>& schema);

    /// `number` counts from 1.
    void UpdateIcon(const model::BossSettings& settings, int number);
    /// Also sets the countdown to that time.
    std::string FormatSeconds(int totalSeconds);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBossSpawn(model::CreatedObject& boss, const model::BossSettings& settings);
    void OnBossDead();

    void ShowBoss(const Sprite* picture, int number);
    void RestartCountdown();
    void RunCountdown();
    std::string CountdownText() const;

    Ref<Text> timerText;
    Ref<Text> bossNameText;
    Ref<Image> bossHealthBar;
    Ref<Image> bossIcon;
    std::vector<const Sprite*> bossIcons;  // by boss index, for the start of the scene
    Ref<SceneObject> healthBarTransform;
    Ref<SceneObject> timerTransform;
    float animationDuration = 0;  // seconds
    Ease animationEase = Ease::Linear;

    Ref<creatures::CreatedObjectHealth> _bossHealth;
    Ref<BossSpawner> _bossSpawner;
    float _fillMultiplier = 0;  // of the bar, for each point of health
    float _min = 0;
    float _sec = 0;
};

}
