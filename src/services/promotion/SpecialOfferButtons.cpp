/*
 * Shows the mini-game button with a sound each time its timer runs out, and reports what becomes
 * of the offer. The two public methods are registered as actions under their own names.
 */
#include "services/promotion/SpecialOfferButtons.h"

#include "platform/audio/AudioSource.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {
namespace {

// All three steps share one event and differ only in the value: Showed, Opened or Started.
void Report(std::string_view action) { AnalyticsEventManager::OnEvent("MiniGameOffer", "whatAction", action); }

}

void SpecialOfferButtons::Describe(Schema<SpecialOfferButtons>& schema) {
    schema.Field("_specialOfferMiniGameButton", &SpecialOfferButtons::_specialOfferMiniGameButton).Required();
    schema.Field("_specialOfferSound", &SpecialOfferButtons::_specialOfferSound).Required();
    schema.Action("EventOpened", &SpecialOfferButtons::EventOpened);
    schema.Action("EventStarted", &SpecialOfferButtons::EventStarted);
}

void SpecialOfferButtons::OnFrame() {
    if (_timer > 0) {
        _timer -= DeltaTime();
        return;
    }
    // The first wait is 480 seconds and later ones 180, so offers come at about 480, 660 and 840.
    _timer = kMaxTimer;
    _specialOfferSound->PlayOneShot(_specialOfferSound->Clip);
    _specialOfferMiniGameButton->SetActive(true);
    Report("Showed");
}

void SpecialOfferButtons::EventOpened() { Report("Opened"); }

void SpecialOfferButtons::EventStarted() { Report("Started"); }

}
