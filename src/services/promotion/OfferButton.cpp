/*
 * Restarts its countdown and its pop whenever it is enabled, and switches its own object off at
 * the end.
 */
#include "services/promotion/OfferButton.h"

#include "platform/ui/widgets/Text.h"
#include "services/promotion/PopIn.h"

namespace services {
namespace {

constexpr float kOfferSeconds = 10;

}

void OfferButton::Describe(Schema<OfferButton>& schema) {
    schema.Field("_timerText", &OfferButton::_timerText).Required();
}

void OfferButton::OnEnable() {
    _timer = kOfferSeconds;
    _popIn = PopIn(Object(), _popIn);
}

void OfferButton::OnFrame() {
    if (_timer <= 0) return Object().SetActive(false);
    _timer -= DeltaTime();
    // The cast drops the fraction, so 9.9 shows as 9 and the last second shows as 0.
    _timerText->SetText(fmt::format("{}", static_cast<int>(_timer)));
}

}
