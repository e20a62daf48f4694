#pragma once

#include <string>
#include <string_view>

#include "Prelude.h"
#include "platform/inject/Container.h"

namespace model {
class CreatedObject_SO;
}

namespace modes {
class PickableItem;
}

namespace shell {
class ModellCellBase;
}

namespace services {

class AdInit;
class VoteContoller;

/// A scene's way to adverts: it shows interstitials and the banner, asks for rewarded adverts, and hands out the reward
/// of each that is watched to its end. A requester learns of success only by being granted its reward.
class Ads final : public Component, public IInjectable {
public:
    static void Describe(Schema<Ads>& schema);

    static inline Ref<Ads> Singleton;

    void Inject(Container& container) override;
    void Construct(services::AdInit& adInit);

    bool IsInterstitalAvialiabe() const;
    /// An interstitial, if one is ready.
    void JustInter();
    /// The countdown's interstitial; without one the countdown starts over.
    void TimerInter();
    /// The roulette's way out without the reward: it closes after an interstitial, or at once.
    void ReceiveMoneyFromRouletteWoInter();

    // The rewarded requests.
    void Vote(int item);
    void ModelChoose(shell::ModellCellBase& cell);
    void PickItemAd(modes::PickableItem& pickableItem, const Template* model,
                    const model::CreatedObject_SO& createdObjectSo);
    void ReceiveMoneyFromRoulette();
    void AgressiveBotsSwitcher();
    void DeleteModel();
    void AttackAll();
    void RespawnTD();

    /// Tells the player that there is no advert to be had.
    void TextShow();
    void ShowBanner(bool showBanner);
    void BannerOnAfterStart();

    void OnApplicationPause(bool paused) override;

    Ref<services::AdInit> AdInit;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsInGameScene() const;
    Routine NoWifi();

    void Inter(std::string whatButtonInter);
    void InterstitialAdClosedEvent();
    void OnInterstitialAdFailedToShow(std::string_view error);
    /// Ends the pending interstitial, seen or not. False if there is none.
    bool Interstitial();
    static void CloseRoulette();

    /// False, with a notice to the player, if no advert is ready.
    bool Reward(std::string whatButton);
    void RewardedVideoAdRewardedEvent();
    void OnRewardedAdFailedToShow(std::string_view error);
    void OnRewardedAdClosed();
    void Grant(std::string_view kind);

    void InterstitialEvent();
    void RewardedEvent();
    void InterstitialAndRewardedEvent();
    /// A lifetime counter is stored and reported under the same name.
    void CountAndReport(std::string_view counter);

    Ref<VoteContoller> _voteContoller;

    // What is pending outlives the scene that asked for it.
    static inline std::string _whatButton;
    static inline std::string _whatButtonInter;

    Ref<shell::ModellCellBase> _cellBase;
    Ref<modes::PickableItem> _pickableItem;
    const Template* _model = nullptr;
    const model::CreatedObject_SO* _createdObjectSo = nullptr;
};

}
