/*
 * Runs the advertising service on an AdvertStage found in the world. Start asks for consent if
 * that is wanted and no answer is stored, and either way leads to FinishStarting. After that, Show
 * puts up an advert and pauses the game, and closing it comes back through OnAdvertClosed, which
 * lifts the pause and raises the events of that kind. IsReady decides by the state these steps
 * leave behind.
 */
#include "platform/outside/adverts/HouseAdverts.h"

#include "platform/async/Task.h"
#include "platform/device/Preferences.h"
#include "platform/outside/adverts/AdvertStage.h"
#include "platform/outside/adverts/GamePause.h"
#include "platform/outside/adverts/HouseBanner.h"
#include "platform/scene/World.h"

namespace platform {

void HouseAdverts::Start(const Referable& owner, AdStartOptions options) {
    _owner = owner;
    _options = std::move(options);
    _stage = _world.FindComponent<AdvertStage>();
    if (!_stage) return;

    _stage->OnReturned.Subscribe(*this, &HouseAdverts::OnReturned);
    if (_options.consentFlow && StoredConsent(_world.Get<Preferences>()) == Consent::Undefined) {
        _stage->OnConsentAnswered.Subscribe(*this, &HouseAdverts::OnConsentAnswered);
        _stage->AskForConsent();
    } else {
        // Delayed even with nothing to ask, so that the listeners are not called from inside
        // Start.
        CallAfter(*_stage, 0, [this] { FinishStarting(); });
    }
}

void HouseAdverts::ResetConsent() { StoreConsent(_world.Get<Preferences>(), Consent::Undefined); }

void HouseAdverts::OnConsentAnswered(Consent consent) {
    StoreConsent(_world.Get<Preferences>(), consent);
    FinishStarting();
}

void HouseAdverts::FinishStarting() {
    // Set before the owner is tested: a vanished owner loses its callbacks, but the service still
    // starts.
    _hasStarted = true;
    if (!_owner) return;
    if (_options.consentFlow && _options.onConsentFlowCompleted) {
        _options.onConsentFlowCompleted(StoredConsent(_world.Get<Preferences>()));
    }
    if (_options.onStarted) _options.onStarted();
}

bool HouseAdverts::IsReady(AdKind kind) const {
    if (!_hasStarted || !_stage || _isShowing) return false;
    if (kind == AdKind::Rewarded || !_lastClosingTime) return true;
    // In real time, which goes on during a pause. With an interval of 30 and a closing at 100, an
    // interstitial is refused at 120 and ready from 130.
    return _world.Time().UnscaledNow() - *_lastClosingTime >= Settings.minimumInterstitialInterval;
}

void HouseAdverts::Show(AdKind kind) {
    if (!IsReady(kind)) return FailToShow(kind);
    FullScreenAdvert& advert = _stage->PutUpAdvert(kind);
    advert.OnClosed.Subscribe(*this, [this, kind](bool wasWatched) { OnAdvertClosed(kind, wasWatched); });
    _isShowing = true;
    _world.Get<GamePause>().Set(true);
}

void HouseAdverts::FailToShow(AdKind kind) {
    if (!_stage) return;
    // Refers to a member event, not a local copy, so it is still there when the delayed call
    // raises it.
    const auto& failed = kind == AdKind::Rewarded ? OnRewardedFailedToShow : OnInterstitialFailedToShow;
    CallAfter(*_stage, 0, [&failed] { failed.Raise("no advert is ready"); });
}

void HouseAdverts::OnAdvertClosed(AdKind kind, bool wasWatched) {
    _world.Get<GamePause>().Set(false);  // while it still counts as showing, so that this return sets off no advert
    _isShowing = false;
    // Both fields are up to date before the events below, so a listener that calls Show at once is
    // judged by the advert just closed.
    _lastClosingTime = _world.Time().UnscaledNow();

    if (kind == AdKind::Interstitial) return OnInterstitialClosed.Raise();
    if (wasWatched) OnRewardedCompleted.Raise();
    OnRewardedClosed.Raise();
}

void HouseAdverts::OnReturned() {
    if (Settings.advertOnReturnFromBackground && IsReady(AdKind::Interstitial)) Show(AdKind::Interstitial);
}

std::unique_ptr<BannerView> HouseAdverts::CreateBottomBanner() { return std::make_unique<HouseBanner>(*_stage); }

}
