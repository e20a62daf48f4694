/*
 * Counts down frame by frame to an interstitial, warns the player and then calls on Ads to show
 * it. The end of loading releases the clock through TimerStart. When Timer runs out, OnFrame
 * starts Ad, which either sets a short retry or runs the warning and calls TimerInter. The warning
 * goes to both sets of controls.
 */
#include "services/adverts/TimerAds.h"

#include <array>

#include "platform/ui/widgets/Text.h"
#include "services/adverts/Ads.h"
#include "shell/loading/LoadingPanel.h"

namespace services {
namespace {

struct WarningStep {
    const char* text;
    float seconds;
};

// The whole warning lasts 1 + 0.75 + 0.5 = 2.25 seconds.
constexpr std::array<WarningStep, 3> kWarning{{{"3", 1}, {"2", 0.75F}, {"1", 0.5F}}};
constexpr float kRetrySeconds = 20;

}

void TimerAds::Describe(Schema<TimerAds>& schema) {
    schema.Field("_adWillBeInParent", &TimerAds::_adWillBeInParent).Required();
    schema.Field("_adWillBeInText", &TimerAds::_adWillBeInText).Required();
    schema.Field("NoWifiImage", &TimerAds::NoWifiImage).Required();
    schema.Field("_adWillBeInParent_EntityController", &TimerAds::_adWillBeInParent_EntityController).Required();
    schema.Field("_adWillBeInText_EntityController", &TimerAds::_adWillBeInText_EntityController).Required();
    schema.Field("NoWifiImage_EntityController", &TimerAds::NoWifiImage_EntityController).Required();
}

void TimerAds::OnCreate() {
    Instance = this;
    Timer = static_cast<float>(StartTimer);
}

void TimerAds::OnEnable() { shell::LoadingPanel::LoadingEnd.Subscribe(*this, &TimerAds::TimerStart); }

void TimerAds::OnDisable() { shell::LoadingPanel::LoadingEnd.UnsubscribeAll(*this); }

void TimerAds::OnFrame() {
    // While the timer is switched off, Timer keeps its value and goes on from there later.
    if (!NeedAdTimer) return;
    if (Timer > 0) {
        if (!IsStopped) Timer -= DeltaTime();
        _adWas = false;
    } else if (!_adWas) {
        // Timer stays at or below zero throughout the warning, so without this flag every frame
        // would start another Ad. It is cleared once Timer is positive again.
        _adWas = true;
        Ad();
    }
}

Routine TimerAds::Ad() {
    if (!Ads::Singleton->IsInterstitalAvialiabe()) {
        // The positive value makes OnFrame clear _adWas and count again, so the next try comes 20
        // seconds later.
        Timer = kRetrySeconds;
        co_return;
    }
    GetAdWillBeInParent(true);
    for (const WarningStep& step : kWarning) {
        GetAdWillBeIn(step.text);
        co_await Seconds(step.seconds);
    }
    Ads::Singleton->TimerInter();
    GetAdWillBeInParent(false);
}

// Sets the running countdown as well as the start value, but leaves IsStopped alone.
void TimerAds::ChangeStartTimer(int newValue) {
    StartTimer = newValue;
    Timer = static_cast<float>(newValue);
}

bool TimerAds::IsNoWifiImageShown() const {
    return NoWifiImage->IsActiveSelf() || NoWifiImage_EntityController->IsActiveSelf();
}

void TimerAds::GetNoWifiImage(bool action) {
    NoWifiImage_EntityController->SetActive(action);
    NoWifiImage->SetActive(action);
}

void TimerAds::GetAdWillBeInParent(bool action) {
    _adWillBeInParent_EntityController->SetActive(action);
    _adWillBeInParent->SetActive(action);
}

void TimerAds::GetAdWillBeIn(const std::string& text) {
    _adWillBeInText_EntityController->SetText(text);
    _adWillBeInText->SetText(text);
}

}
