#pragma once

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
class Text;
}

namespace player {

/// Shows the balance, and holds the sounds of the shop for the catalogue's cells.
class PlayerMoney_UI final : public Component {
public:
    static void Describe(Schema<PlayerMoney_UI>& schema);

    static inline Ref<PlayerMoney_UI> Instance;

    Ref<Text> PlayerMoneyText;
    /// Its own clip is the refusal; `BuyClip` is played on it too.
    Ref<AudioSource> NoMoneySound;
    const AudioClip* BuyClip = nullptr;

private:
    void OnCreate() override;
    void OnMoneyChanged(int money);
};

}
