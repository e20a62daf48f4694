/*
 * Prepares the device and brings up adverts, attribution and app services at launch. Start
 * publishes the singleton, clears the markers of the previous launch, then begins two independent
 * start-ups that report back through callbacks. Attribution and the banner wait for the
 * advertising service's callback, so until then Instance and AdViewAdaptive are empty.
 */
#include "services/adverts/AdInit.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/outside/AppServices.h"
#include "platform/outside/ServiceKeys.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {
namespace {

constexpr int kFramesPerSecond = 60;

}

void AdInit::Start() {
    Singleton = this;
    AnalyticsEventManager::OnEvent("AdInitSceneLoaded");

    auto& device = GetWorld().Get<Device>();
    device.KeepAwake = true;
    device.VerticalSync = false;
    device.TargetFrameRate = kFramesPerSecond;

    // These markers last for one launch.
    auto& saved = GetWorld().Get<Preferences>();
    saved.DeleteKey("TutorialToShoot");
    saved.DeleteKey("FirstStartWasForReview");

    Init();
    CheckAppServices();
}

void AdInit::Init() {
    Manager = GetWorld().Get<Adverts>();
    Manager->Start(*this, {.consentFlow = true,
                           .onConsentFlowCompleted = [](Consent) { LogInfo("The consent flow is complete"); },
                           .onStarted = [this] { OnAdvertsStarted(); },
                           .mediationExtras = {{"dataProcessing", "LDU"}}});
}

void AdInit::OnAdvertsStarted() {
    ConnectAttribution();
    Manager->Settings.interstitialInPlaceOfCheaperVideo = true;
    Manager->Settings.callbacksOnMainThread = true;
    Manager->Settings.advertOnReturnFromBackground = true;
    AdViewAdaptive = Manager->CreateBottomBanner();
    // The banner is made hidden; a scene's Ads shows it when wanted.
    AdViewAdaptive->SetVisible(false);
}

void AdInit::CheckAppServices() {
    auto& appServices = GetWorld().Get<AppServices>();
    appServices.CheckDependencies(*this, [&appServices](AppServicesStatus status) {
        if (status == AppServicesStatus::Available) return appServices.StartDefaultApp();
        // The status value serves as an index into the names, so the names must stand in the order
        // of the enumerators.
        LogError("Could not resolve all app service dependencies: {}", NamesOf(status).at(static_cast<size_t>(status)));
    });
}

// Runs again each time the app returns from the background, through Ads::OnApplicationPause.
// Consent is therefore read afresh and the choice is passed on before Connect.
void AdInit::ConnectAttribution() {
    Instance = GetWorld().Get<Attribution>().InstanceFor(GetWorld().GetContent().Settings<ServiceKeys>().attribution);
    if (Instance->CheckConsent()) {
        Instance->OptIn();
    } else {
        Instance->OptOut();
    }
    Instance->SetStoreType(StoreType::AndroidAppStore);
    Instance->Connect();
}

void AdInit::BannerOffFromCrossPromo() {
    // The flag matters beyond the reset: it also keeps BannerOnAfterStart from showing a banner
    // that is created after this call.
    NeedBanner = false;
    AdViewAdaptive.reset();
}

}
