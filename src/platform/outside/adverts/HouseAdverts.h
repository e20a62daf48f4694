#pragma once

#include <optional>

#include "platform/outside/adverts/Adverts.h"

namespace platform {

class AdvertStage;
class World;

/// Advertises the maker's own games, on the `AdvertStage` of the boot scene. It needs no network. Without a stage it
/// never starts, and there are no adverts to be had.
class HouseAdverts : public Adverts {
public:
    explicit HouseAdverts(World& world) : _world(world) {}

    void Start(const Referable& owner, AdStartOptions options) override;
    void ResetConsent() override;

    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;
    std::unique_ptr<BannerView> CreateBottomBanner() override;

protected:
    void FailToShow(AdKind kind);

private:
    void OnConsentAnswered(Consent consent);
    void FinishStarting();
    void OnReturned();
    void OnAdvertClosed(AdKind kind, bool wasWatched);

    World& _world;
    Ref<AdvertStage> _stage;
    Ref<const Referable> _owner;
    AdStartOptions _options;
    bool _hasStarted = false;
    bool _isShowing = false;
    /// Of the last advert of either kind: no interstitial treads on the heels of a rewarded one.
    std::optional<double> _lastClosingTime;
};

}
