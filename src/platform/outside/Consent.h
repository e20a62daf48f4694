#pragma once

namespace platform {

class Preferences;

/// The player's answer to the consent question, which adverts and attribution both go by.
enum class Consent { Undefined, Accepted, Denied };

Consent StoredConsent(const Preferences& preferences);
void StoreConsent(Preferences& preferences, Consent consent);

}
