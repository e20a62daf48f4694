/*
 * Shows adverts for a scene and settles what follows each one. A request marks itself pending in
 * AdInit and notes its purpose in a static string; the advert service's events later close the
 * request, grant the reward or tell the player of a failure. Since the flags and strings outlive
 * the scene, the Ads of the next scene can finish what an earlier one began. Finished adverts are
 * counted and reported to analytics.
 */
#include "services/adverts/Ads.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "services/adverts/AdInit.h"
#include "services/adverts/TimerAds.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "services/prompts/SpawnVoice.h"
#include "services/vote/VoteContoller.h"

namespace services {
namespace {

// Marks an interstitial that was asked for by the roulette, so that Interstitial() closes the
// roulette when it ends.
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

void Ads::Inject(Container& container) { Construct(container.Resolve<services::AdInit>()); }

// AdInit::Start must have run before this, as it sets the Manager that is dereferenced here.
// OnDisable takes back the same five subscriptions.
void Ads::Construct(services::AdInit& adInit) {
    AdInit = adInit;
    Adverts& manager = *adInit.Manager;
    manager.OnInterstitialClosed.Subscribe(*this, &Ads::InterstitialAdClosedEvent);
    manager.OnInterstitialFailedToShow.Subscribe(*this, &Ads::OnInterstitialAdFailedToShow);
    manager.OnRewardedCompleted.Subscribe(*this, &Ads::RewardedVideoAdRewardedEvent);
    manager.OnRewardedFailedToShow.Subscribe(*this, &Ads::OnRewardedAdFailedToShow);
    manager.OnRewardedClosed.Subscribe(*this, &Ads::OnRewardedAdClosed);
}

void Ads::OnDisable() {
    if (!AdInit || !AdInit->Manager) return;
    Adverts& manager = *AdInit->Manager;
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
    // The marker is set whether or not an interstitial is ready, so the attempt itself uses up the
    // turn until the key is deleted.
    saved.SetInt(kStartAdvertKey, 1);
    JustInter();
}

void Ads::OnApplicationPause(bool paused) {
    if (!paused) AdInit->ConnectAttribution();
}

bool Ads::IsInGameScene() const {
    const std::string& scene = GetWorld().Scenes().Active().Name();
    return scene != "Menu" && scene != "Bootstrap";
}

bool Ads::IsInterstitalAvialiabe() const { return AdInit->Manager->IsReady(AdKind::Interstitial); }

void Ads::JustInter() {
    if (IsInterstitalAvialiabe()) Inter("");
}

void Ads::TimerInter() {
    if (IsInterstitalAvialiabe()) {
        // The countdown is not restarted on this branch, because Interstitial() does that when the
        // advert ends.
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
    AdInit->Manager->Show(AdKind::Interstitial);
    _whatButtonInter = std::move(whatButtonInter);
    AdInit->InterWas = false;
}

void Ads::InterstitialAdClosedEvent() {
    if (Interstitial()) InterstitialEvent();
}

// It ends like a closed one, but is not counted or reported: that would report an advert nobody saw as shown.
void Ads::OnInterstitialAdFailedToShow(std::string_view /*error*/) { Interstitial(); }

bool Ads::Interstitial() {
    // The exchange lets just one event end each request: the first finds false and goes on, while
    // a repeat finds true and returns without closing the roulette or counting again.
    if (std::exchange(AdInit->InterWas, true)) return false;
    // Emptying the context here keeps a later interstitial from closing the roulette a second
    // time.
    if (std::exchange(_whatButtonInter, {}) == kRouletteContext) CloseRoulette();
    if (TimerAds::Instance) TimerAds::Instance->AdTimerUpdate();
    return true;
}

bool Ads::Reward(std::string whatButton) {
    if (!AdInit->Manager->IsReady(AdKind::Rewarded)) {
        TextShow();
        return false;
    }
    _whatButton = std::move(whatButton);
    AdInit->Manager->Show(AdKind::Rewarded);
    AdInit->RewardWas = false;
    return true;
}

void Ads::RewardedVideoAdRewardedEvent() {
    // A completion counts only while its request is pending. Once it has been granted, or the
    // advert has been closed, further completions give nothing.
    if (AdInit->RewardWas) return;
    Grant(_whatButton);
    AnalyticsEventManager::OnEvent("Reward", "WhatReward", _whatButton);
    RewardedEvent();
    AdInit->RewardWas = true;
}

void Ads::OnRewardedAdFailedToShow(std::string_view /*error*/) {
    // The notice appears only if a request was pending, and the exchange ends that request in the
    // same step.
    if (!std::exchange(AdInit->RewardWas, true)) TextShow();
}

void Ads::OnRewardedAdClosed() { AdInit->RewardWas = true; }

void Ads::InterstitialEvent() {
    CountAndReport("Interstitial");
    InterstitialAndRewardedEvent();
}

void Ads::RewardedEvent() {
    CountAndReport("Rewarded");
    InterstitialAndRewardedEvent();
}

// Both kinds of advert end here, so after 3 interstitials and 2 completed rewarded adverts the
// combined counters have each gone up by 5. The session count is raised before it is sent, so the
// first report says 1.
void Ads::InterstitialAndRewardedEvent() {
    CountAndReport("InterstitialAndRewarded");
    AnalyticsEventManager::OnEvent("InterstitialAndRewardedThisSession", "whatCount", ++AdInit->InterAndRewardCounter);
}

void Ads::CountAndReport(std::string_view counter) {
    AnalyticsEventManager::OnEvent(counter, "whatCount", GetWorld().Get<Preferences>().Increment(counter));
}

void Ads::TextShow() {
    if (SpawnVoice::Instance) SpawnVoice::Instance->NoInternetVoices();
    // The test prevents overlapping notices. Without it, a call 5 seconds into a notice would
    // start a second routine, and the first would hide the image just 2 seconds later.
    if (TimerAds::Instance && !TimerAds::Instance->IsNoWifiImageShown()) NoWifi();
}

Routine Ads::NoWifi() {
    // The routine holds on to this countdown across the wait, so it hides the image on the object
    // where it showed it, even if Instance has changed by then.
    const Ref<TimerAds> countdown = TimerAds::Instance;
    countdown->GetNoWifiImage(true);
    co_await Seconds(kNoticeSeconds);
    countdown->GetNoWifiImage(false);
}

void Ads::ShowBanner(bool showBanner) {
    // There is no banner before the advertising service has started or after
    // BannerOffFromCrossPromo; the call then does nothing and is not remembered.
    if (AdInit->AdViewAdaptive) AdInit->AdViewAdaptive->SetVisible(showBanner);
}

void Ads::BannerOnAfterStart() {
    if (IsInGameScene() && AdInit->NeedBanner) ShowBanner(true);
}

}
