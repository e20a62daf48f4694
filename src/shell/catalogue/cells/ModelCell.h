#pragma once

#include "shell/catalogue/cells/ModellCellBase.h"

namespace platform {
class Image;
class Preferences;
class Text;
}
namespace player {
class PlayerUIController;
}

namespace shell {

/// The cell of something that can be spawned. Its entry may be locked by a countdown, then by a number of rewarded
/// adverts, then by a price; each lock, once opened, stays open for good.
class ModelCell final : public ModellCellBase {
public:
    static void Describe(Schema<ModelCell>& schema);

    static inline Event<const model::CreatedObject_SO&> OnCellSelected;

    void SetUpCell(const Sprite* modelIcon, const model::CreatedObject_SO& entry) override;
    void OnCellClickFromAd() override;

private:
    void OnCreate() override;
    void OnCellClick() override;

    void OnTimeOut() override;
    void CheckForTag() override;
    void Open();
    void SetGated(bool gated);
    void Buy();
    void ModelInvoke();
    Task FlashNotEnoughMoney();

    std::string RewardsText() const;
    Preferences& Saved() const;
    std::string UnlockedKey() const;
    std::string RewardsKey() const;
    std::string BoughtKey() const;

    Ref<Text> nameText;
    Ref<Text> costText;
    Ref<Image> modelIconImage;
    Ref<SceneObject> _adImage;
    Ref<Text> _howMuchRewardsWatchedText;

    Ref<player::PlayerUIController> _playerUIController;
    bool _isForAd = false;
};

}
