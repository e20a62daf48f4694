#pragma once

#include <memory>

#include "Prelude.h"
#include "platform/inject/Container.h"
#include "platform/outside/Attribution.h"
#include "platform/outside/adverts/Adverts.h"

namespace services {

/// Starts the advertising and attribution services at launch, and keeps what each scene's `Ads` needs to outlive it.
class AdInit final : public WorldMember, public IStartable {
public:
    explicit AdInit(World& world) : WorldMember(world) {}

    static inline Ref<AdInit> Singleton;

    void Start() override;
    void ConnectAttribution();
    /// For the rest of this launch.
    void BannerOffFromCrossPromo();

    Ref<Adverts> Manager;
    /// None until the advertising service has started.
    std::unique_ptr<BannerView> AdViewAdaptive;
    Ref<AttributionInstance> Instance;
    /// False while an interstitial is pending.
    bool InterWas = true;
    /// False while a rewarded advert is pending.
    bool RewardWas = true;
    /// Interstitials and completed rewarded adverts of this launch.
    int InterAndRewardCounter = 0;
    bool NeedBanner = true;

private:
    void Init();
    void OnAdvertsStarted();
    void CheckAppServices();
};

}
