#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class AudioSource;
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}

namespace player {

/// What the player sees of their health: the bar, a flash at every hit, and the death screen, which also brings them
/// back to life.
class PlayerHealth_UI final : public Component {
public:
    static void Describe(Schema<PlayerHealth_UI>& schema);

    static inline Event<> OnPlayerRespawn;

    /// Does nothing for a living player.
    void RespawnPlayer();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnHealthChange(float health, float maximum);
    void OnDamageTaken(SceneObject* attacker);
    Tween FadeBlood(float from, float to, float seconds);
    void OnPlayerDeath();
    /// Adds one to a lifetime count, and reports it in an event of the same name.
    void Count(std::string_view name);

    Ref<Slider> playerHealthBarSlider;
    Ref<Image> playerBloodPanel;
    std::vector<const Sprite*> bloodSprites;
    Ref<Image> deathScreen;
    Ref<Button> restartButton;
    float appearTime = 0;     // seconds
    float disAppearTime = 0;  // seconds
    Ease ease = Ease::Linear;
    Ref<AudioSource> hurtSound;
    Ref<AudioSource> _deadSound;
    Ref<Text> _respawnInText;  // without it, only the button respawns

    Vec3 _startPos{0};
    float _respawnInCounter = 0;
    bool _respawnWas = false;
};

}
