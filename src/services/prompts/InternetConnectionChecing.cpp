/*
 * Polls the network once a second and shows or hides the two panels to match.
 */
#include "services/prompts/InternetConnectionChecing.h"

#include "platform/device/Device.h"
#include "services/prompts/SpawnVoice.h"

namespace services {
namespace {

constexpr float kPollSeconds = 1;

}

void InternetConnectionChecing::Describe(Schema<InternetConnectionChecing>& schema) {
    using Self = InternetConnectionChecing;
    schema.Field("_noInternetPanel", &Self::_noInternetPanel).Required();
    schema.Field("_noInternetPanel_EntityController", &Self::_noInternetPanel_EntityController).Required();
}

void InternetConnectionChecing::OnStart() {
    CallRepeatedly(*this, kPollSeconds, kPollSeconds, [this] { Check(); });
}

void InternetConnectionChecing::Check() {
    const bool isOffline = !GetWorld().Get<Device>().IsNetworkReachable();
    // Set on every poll in both directions, so the panels also go away by themselves once the
    // network is back.
    _noInternetPanel_EntityController->SetActive(isOffline);
    _noInternetPanel->SetActive(isOffline);
    // Called on each poll spent offline, not just on the one that finds the network gone.
    if (isOffline && SpawnVoice::Instance) SpawnVoice::Instance->NoInternetVoices();
}

}
