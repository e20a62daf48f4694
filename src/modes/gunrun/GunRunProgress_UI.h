#pragma once

#include "Prelude.h"

namespace platform {
class Image;
class Sprite;
class Text;
}

namespace modes {

class PlayerGunsSpawner;

/// Tells the player how a gun run stands: the kills so far, and the next weapon with the count that earns it.
class GunRunProgress_UI final : public Component {
public:
    static void Describe(Schema<GunRunProgress_UI>& schema);

private:
    void OnCreate() override;
    void OnCounterChanged(int kills);
    void Show(int kills);

    Ref<PlayerGunsSpawner> gunsSpawner;
    Ref<Text> killsText;
    Ref<Image> progressBar;
    Ref<Image> prizeIcon;
    Ref<Text> prizeKillsText;
    const Sprite* victoryIcon = nullptr;  // the prize once there is no weapon left to earn
    Event<> onKill;
    Event<> onNewWeapon;
    Event<> onVictory;
};

}
