/*
 * Keeps the answer in the preferences as the enum's number, so reordering Consent would change the
 * meaning of answers already stored.
 */
#include "platform/outside/Consent.h"

#include "platform/device/Preferences.h"

namespace platform {
namespace {

constexpr std::string_view kConsentKey = "UserConsent";

}

Consent StoredConsent(const Preferences& preferences) {
    const auto stored = static_cast<Consent>(preferences.GetInt(kConsentKey));
    // A number that matches neither answer counts as not yet asked.
    return stored == Consent::Accepted || stored == Consent::Denied ? stored : Consent::Undefined;
}

void StoreConsent(Preferences& preferences, Consent consent) {
    preferences.SetInt(kConsentKey, static_cast<int>(consent));
}

}
