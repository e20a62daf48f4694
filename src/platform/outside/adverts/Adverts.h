#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/outside/Consent.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded };

/// How the advertising service is to start.
struct AdStartOptions {
    /// Asks the player the consent question first, unless an answer is stored.
    bool consentFlow = false;
    std::function<void(Consent)> onConsentFlowCompleted;
    std::function<void()> onStarted;
    /// Passed on to the networks that supply the adverts.
    std::map<std::string, std::string> mediationExtras;
};

/// What may be changed while the advertising service runs.
struct AdSettings {
    int minimumInterstitialInterval = 0;  // seconds
    bool interstitialInPlaceOfCheaperVideo = false;
    bool callbacksOnMainThread = false;
    bool advertOnReturnFromBackground = false;
};

/// A strip of advertising, over all scenes. Destroying the view disposes of it.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void SetVisible(bool visible) = 0;
};

/// The advertising service. Its listeners and events are called on a later frame than the call that led to them.
class Adverts : public Referable {
public:
    /// Once a launch. The listeners are dropped if `owner` is gone before their time.
    virtual void Start(const Referable& owner, AdStartOptions options) = 0;
    /// The consent question will be asked again at the next start.
    virtual void ResetConsent() = 0;

    virtual bool IsReady(AdKind kind) const = 0;
    /// Ends in the kind's closed event, or in its failed-to-show event.
    virtual void Show(AdKind kind) = 0;
    /// At the bottom centre, in a size that adapts to the width of the screen. For once the service has started.
    virtual std::unique_ptr<BannerView> CreateBottomBanner() = 0;

    AdSettings Settings;

    Event<> OnInterstitialClosed;
    Event<std::string_view> OnInterstitialFailedToShow;
    /// It was watched to its end. Comes before it is closed.
    Event<> OnRewardedCompleted;
    Event<> OnRewardedClosed;
    Event<std::string_view> OnRewardedFailedToShow;
};

}
