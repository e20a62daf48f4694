#include "services/adverts/Ads.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "services/adverts/AdInit.h"
#include "services/adverts/TimerAds.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "services/prompts/SpawnVoice.h"
#include "services/vote/VoteContoller.h"

namespace services {
namespace {

constexpr std::string_view kRouletteContext = "RouletteInter";
constexpr std::string_view kStartAdvertKey = "InterAfterSpawn";  // the menu deletes it
constexpr float kNoticeSeconds = 7;

}

void Ads::Describe(Schema<Ads>& schema) {
    schema.Field("_voteContoller", &Ads::_voteContoller);
    schema.Action("RespawnTD", &Ads::RespawnTD);
}

void Ads::OnCreate() {
    Singleton = this;
    GetWorld().Get<Device>().KeepAwake = true;
}

void Ads::Inject(Container& container) { Construct(container.Resolve<AdInit>()); }

void Ads::Construct(AdInit& adInit) {
    _adInit = adInit;
    Adverts& manager = *adInit.Manager;
    manager.OnInterstitialClosed.Subscribe(*this, &Ads::InterstitialAdClosedEvent);
    manager.OnInterstitialFailedToShow.Subscribe(*this, &Ads::OnInterstitialAdFailedToShow);
    manager.OnRewardedCompleted.Subscribe(*this, &Ads::RewardedVideoAdRewardedEvent);
    manager.OnRewardedFailedToShow.Subscribe(*this, &Ads::OnRewardedAdFailedToShow);
    manager.OnRewardedClosed.Subscribe(*this, &Ads::OnRewardedAdClosed);
}

void Ads::OnDisable() {
    if (!_adInit || !_adInit->Manager) return;
    Adverts& manager = *_adInit->Manager;
    manager.OnInterstitialClosed.UnsubscribeAll(*this);
    manager.OnInterstitialFailedToShow.UnsubscribeAll(*this);
    manager.OnRewardedCompleted.UnsubscribeAll(*this);
    manager.OnRewardedFailedToShow.UnsubscribeAll(*this);
    manager.OnRewardedClosed.UnsubscribeAll(*this);
}

void Ads::OnStart() {
    if (!IsInGameScene()) return;
    LogInfo("{}", GetWorld().Scenes().Active().Name());
    auto& saved = GetWorld().Get<Preferences>();
    if (saved.HasKey(kStartAdvertKey)) return;
    saved.SetInt(kStartAdvertKey, 1);
    JustInter();
}

void Ads::OnApplicationPause(bool paused) {
    if (!paused) _adInit->ConnectAttribution();
}

bool Ads::IsInGameScene() const {
    const std::string& scene = GetWorld().Scenes().Active().Name();
    return scene != "Menu" && scene != "Bootstrap";
}

bool Ads::IsInterstitalAvialiabe() const { return _adInit->Manager->IsReady(AdKind::Interstitial); }

void Ads::JustInter() {
    if (IsInterstitalAvialiabe()) Inter("");
}

void Ads::TimerInter() {
    if (IsInterstitalAvialiabe()) {
        Inter("");
    } else {
        TimerAds::Instance->AdTimerUpdate();
    }
}

void Ads::ReceiveMoneyFromRouletteWoInter() {
    if (IsInterstitalAvialiabe()) {
        Inter(std::string(kRouletteContext));
    } else {
        CloseRoulette();
    }
}

void Ads::Inter(std::string whatButtonInter) {
    _adInit->Manager->Show(AdKind::Interstitial);
    _whatButtonInter = std::move(whatButtonInter);
    _adInit->InterWas = false;
}

void Ads::InterstitialAdClosedEvent() {
    if (Interstitial()) CountAdvert("Interstitial");
}

void Ads::OnInterstitialAdFailedToShow(std::string_view /*error*/) { Interstitial(); }

/// Ends the pending interstitial, seen or not. False if there is none.
bool Ads::Interstitial() {
    if (std::exchange(_adInit->InterWas, true)) return false;
    if (std::exchange(_whatButtonInter, {}) == kRouletteContext) CloseRoulette();
    if (TimerAds::Instance) TimerAds::Instance->AdTimerUpdate();
    return true;
}

/// False, with a notice to the player, if no advert is ready.
bool Ads::Reward(std::string whatButton) {
    if (!_adInit->Manager->IsReady(AdKind::Rewarded)) {
        TextShow();
        return false;
    }
    _whatButton = std::move(whatButton);
    _adInit->Manager->Show(AdKind::Rewarded);
    _adInit->RewardWas = false;
    return true;
}

void Ads::RewardedVideoAdRewardedEvent() {
    if (_adInit->RewardWas) return;
    Grant(_whatButton);
    AnalyticsEventManager::OnEvent("Reward", "WhatReward", _whatButton);
    CountAdvert("Rewarded");
    _adInit->RewardWas = true;
}

void Ads::OnRewardedAdFailedToShow(std::string_view /*error*/) {
    if (!std::exchange(_adInit->RewardWas, true)) TextShow();
}

void Ads::OnRewardedAdClosed() { _adInit->RewardWas = true; }

/// Each lifetime counter is stored and reported under the same name.
void Ads::CountAdvert(std::string_view counter) {
    for (const std::string_view name : {counter, std::string_view("InterstitialAndRewarded")}) {
        AnalyticsEventManager::OnEvent(name, "whatCount", GetWorld().Get<Preferences>().Increment(name));
    }
    AnalyticsEventManager::OnEvent("InterstitialAndRewardedThisSession", "whatCount", ++_adInit->InterAndRewardCounter);
}

void Ads::TextShow() {
    if (SpawnVoice::Instance) SpawnVoice::Instance->NoInternetVoices();
    if (TimerAds::Instance && !TimerAds::Instance->IsNoWifiImageShown()) NoWifi();
}

Routine Ads::NoWifi() {
    const Ref<TimerAds> countdown = TimerAds::Instance;
    countdown->GetNoWifiImage(true);
    co_await Seconds(kNoticeSeconds);
    countdown->GetNoWifiImage(false);
}

void Ads::ShowBanner(bool showBanner) {
    if (_adInit->AdViewAdaptive) _adInit->AdViewAdaptive->SetVisible(showBanner);
}

void Ads::BannerOnAfterStart() {
    if (IsInGameScene() && _adInit->NeedBanner) ShowBanner(true);
}

}
