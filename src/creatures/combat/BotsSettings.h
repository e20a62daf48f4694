#pragma once

#include "Prelude.h"

namespace platform {
class Button;
}

namespace creatures {

/// Whether a creature that the player hits strikes back. It is on whenever a game scene starts; its button offers an
/// advert that flips it.
class BotsSettings final : public Component {
public:
    static void Describe(Schema<BotsSettings>& schema);

    static inline Ref<BotsSettings> Instance;

    void Switch();

    bool AggressiveBots = true;

private:
    void OnCreate() override;

    void OnOffButtonClick();
    void Set(bool aggressive);

    Ref<Button> onOffButton;
};

}
