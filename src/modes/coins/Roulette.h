#pragma once

#include <string_view>

#include "Prelude.h"

namespace platform {
class Button;
class Text;
}

namespace modes {

/// The prize wheel: for an advert, it pays the coin money again, times the number under its pointer.
///
/// Its object is the pointer, a 2D trigger, and stays active outside the panel. A clip turns the wheel, whose segments
/// are 2D triggers that have their numbers for tags.
class Roulette final : public Component {
public:
    static void Describe(Schema<Roulette>& schema);

    static inline Ref<Roulette> Singelton;

    /// Closing forgets the coin money.
    void RoulettePanelSetActive(bool active);
    /// Fixes the prize at what the wheel shows now, and asks for the advert.
    void RecieveMoneyReward();
    /// The advert was watched to its end.
    void ReceieveReward();
    /// The player has left without the prize.
    void ExitTheRoulettePanelInterEnd() { End("Inter"); }

    float NewMoney = 0;      // the prize that the advert will pay
    float NewMoneyInUI = 0;  // collected since the panel last closed

private:
    void OnCreate() override { Singelton = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Routine RevealExitButton();
    void End(std::string_view how);

    Ref<Text> _newMoneyText;
    Ref<Text> _newMoneyInUIText;
    Ref<SceneObject> _roulettePanel;
    Ref<Button> _roulettePanelExitButton;
    Ref<Button> _roulettePressButton;
    Event<> onSegmentReached;
    Event<> onPrizePaid;

    float _whatPrize = 0;        // the multiplier
    float _newMoneyCurrent = 0;  // the prize on show
};

}
