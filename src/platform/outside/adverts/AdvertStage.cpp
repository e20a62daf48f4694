/*
 * Puts house adverts and the consent question on screen and passes the player's answer on as an
 * event. Full-screen adverts and banners share PutUp but keep a turn each, so both walk through
 * the promoted games at their own pace.
 */
#include "platform/outside/adverts/AdvertStage.h"

#include "platform/outside/adverts/PromotedGames.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

const std::vector<PromotedGame>& GamesOf(const Component& stage) {
    return stage.GetWorld().GetContent().Settings<PromotedGames>().games;
}

}

void AdvertStage::Describe(Schema<AdvertStage>& schema) {
    schema.Field("consentQuestion", &AdvertStage::consentQuestion).Required();
    schema.Field("interstitial", &AdvertStage::interstitial).Required();
    schema.Field("rewarded", &AdvertStage::rewarded).Required();
    schema.Field("banner", &AdvertStage::banner).Required();
    schema.Field("bannerSeconds", &AdvertStage::bannerSeconds).AtLeast(1);
    schema.Action("AcceptConsent", [](AdvertStage& stage) { stage.Answer(Consent::Accepted); });
    schema.Action("DenyConsent", [](AdvertStage& stage) { stage.Answer(Consent::Denied); });
    // PutUp takes a remainder by the number of games, so an empty list would divide by zero.
    schema.Check([](const AdvertStage& stage) { return GamesOf(stage).empty() ? "there is no game to promote" : ""; });
}

void AdvertStage::OnCreate() {
    const size_t count = GamesOf(*this).size();
    _advertTurn = GetRandom().Range(0, static_cast<int>(count));
    // Half the list ahead, so that banner and advert start on different games when there are two
    // or more. With 4 games and an advert turn of 3, the banner turn is 5, which PutUp wraps to
    // game 1.
    _bannerTurn = _advertTurn + count / 2;
}

void AdvertStage::OnApplicationPause(bool paused) {
    if (!paused) OnReturned.Raise();
}

void AdvertStage::AskForConsent() { consentQuestion->SetActive(true); }

void AdvertStage::Answer(Consent consent) {
    consentQuestion->SetActive(false);
    OnConsentAnswered.Raise(consent);
}

FullScreenAdvert& AdvertStage::PutUpAdvert(AdKind kind) {
    return PutUp(kind == AdKind::Rewarded ? *rewarded : *interstitial, _advertTurn).Require<FullScreenAdvert>();
}

SceneObject& AdvertStage::PutUpBanner() { return PutUp(*banner, _bannerTurn); }

SceneObject& AdvertStage::PutUp(const Template& screen, size_t& turn) {
    const std::vector<PromotedGame>& games = GamesOf(*this);
    SceneObject& shown = GetWorld().Instantiate(screen, &Object());
    shown.Require<Poster>().Present(games[turn++ % games.size()]);
    // Activated only after Present has filled the poster, because waking the object also starts
    // FullScreenAdvert's Play.
    shown.SetActive(true);
    return shown;
}

}
