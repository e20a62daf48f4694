#pragma once

#include "shell/catalogue/cells/ModellCellBase.h"

namespace platform {
class Image;
class Preferences;
class Sprite;
class Text;
}

namespace shell {

class ReverseTimer;

/// The cell of something that can be spawned. Its entry may be locked by a countdown, then by a number of rewarded
/// adverts, then by a price; each lock, once opened, stays open for good.
class ModelCell final : public ModellCellBase {
public:
    static void Describe(Schema<ModelCell>& schema);

    static inline Event<const model::CreatedObject_SO&> OnCellSelected;

    void SetUpCell(const Sprite* modelIcon, const model::CreatedObject_SO& createdObjectSo);
    /// A rewarded advert that this cell asked for was watched to its end.
    void OnCellClickFromAd();

private:
    void OnCreate() override;
    void OnCellClick() override;

    void OnTimeOut();
    void Open();
    void CheckForTag();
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

    Ref<ReverseTimer> _timer;
    bool _isForAd = false;
};

}
