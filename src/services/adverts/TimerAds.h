#pragma once

#include <string>

#include "Prelude.h"

namespace platform {
class Text;
}

namespace services {

/// A game scene's countdown to the next interstitial, with its 3-2-1 warning. It also carries the pictures that say no
/// advert is to be had. Each comes twice: on the player's controls, and on those of a controlled creature.
class TimerAds final : public Component {
public:
    static void Describe(Schema<TimerAds>& schema);

    static inline Ref<TimerAds> Instance;

    void TimerStart() { IsStopped = false; }
    void AdTimerUpdate() { Timer = static_cast<float>(MaxTimer); }
    void ChangeStartTimer(int newValue);

    bool IsNoWifiImageShown() const;
    void GetNoWifiImage(bool action);
    void GetAdWillBeInParent(bool action);
    void GetAdWillBeIn(const std::string& text);

    // In seconds. The remote configuration may replace the last two.
    float Timer = 0;
    int MaxTimer = 45;
    int StartTimer = 25;
    bool NeedAdTimer = true;
    /// Until the scene has finished loading. The boss waves wait for this too.
    bool IsStopped = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine Ad();

    Ref<SceneObject> _adWillBeInParent;
    Ref<Text> _adWillBeInText;
    Ref<SceneObject> NoWifiImage;
    Ref<SceneObject> _adWillBeInParent_EntityController;
    Ref<Text> _adWillBeInText_EntityController;
    Ref<SceneObject> NoWifiImage_EntityController;

    bool _adWas = false;  // it has run out, and waits to be set back
};

}
