#pragma once

#include "platform/outside/Consent.h"
#include "platform/outside/adverts/Adverts.h"
#include "platform/outside/adverts/FullScreenAdvert.h"
#include "platform/outside/adverts/Poster.h"
#include "platform/scene/Template.h"

namespace platform {

/// The screens of the house adverts, in a scene that outlives the others. Each advert is of the next promoted game.
class AdvertStage final : public BuiltInComponent {
public:
    static void Describe(Schema<AdvertStage>& schema);

    Event<Consent> OnConsentAnswered;
    /// From the background, or from a pause.
    Event<> OnReturned;

    void AskForConsent();
    FullScreenAdvert& PutUpAdvert(AdKind kind);
    SceneObject& PutUpBanner();
    float BannerSeconds() const { return bannerSeconds; }

    void OnApplicationPause(bool paused) override;

private:
    void OnCreate() override;

    void Answer(Consent consent);
    SceneObject& PutUp(const Template& screen, size_t& turn);

    Ref<SceneObject> consentQuestion;
    // These start inactive, and have a Poster at their root.
    TemplateOf<FullScreenAdvert> interstitial;
    TemplateOf<FullScreenAdvert> rewarded;
    TemplateOf<Poster> banner;
    float bannerSeconds = 30;  // for each game

    size_t _advertTurn = 0;
    size_t _bannerTurn = 0;
};

}
