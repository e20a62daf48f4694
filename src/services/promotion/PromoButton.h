#pragma once

#include "Prelude.h"

namespace platform {
class Button;
class ClipPlayer;
}

namespace services {

/// A button that pops in, takes no tap until it is whole, and from then on keeps calling for attention.
class PromoButton final : public Component {
public:
    static void Describe(Schema<PromoButton>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<Button> _button;
    Ref<ClipPlayer> _animation;
    float _timer = 0;
    Tween _popIn;
};

}
