#pragma once

#include "Prelude.h"

namespace platform {
class Text;
}

namespace services {

/// An offer that pops in, counts ten seconds down and goes away.
class OfferButton final : public Component {
public:
    static void Describe(Schema<OfferButton>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<Text> _timerText;

    float _timer = 0;
    Tween _popIn;
};

}
