/*
 * Keeps attribution settings in memory, one instance to a key, and connects by writing them to the
 * log. The stored consent and the opt-in flag are separate: CheckConsent reads the preferences
 * afresh, and neither OptIn nor OptOut changes them.
 */
#include "platform/outside/LocalAttribution.h"

#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/outside/Consent.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

class LocalInstance final : public AttributionInstance {
public:
    explicit LocalInstance(const Preferences& preferences) : _preferences(preferences) {}

    // A player who has not answered yet counts as not having agreed.
    bool CheckConsent() const override { return StoredConsent(_preferences) == Consent::Accepted; }
    void OptIn() override { _isOptedIn = true; }
    void OptOut() override { _isOptedIn = false; }
    void SetStoreType(StoreType store) override { _store = store; }

    void Connect() override {
        LogInfo("Attribution connected: opted {}, {}", _isOptedIn ? "in" : "out",
                _store == StoreType::AndroidAppStore ? "Android app store" : "no store");
    }

private:
    // Held by reference, so the preferences must outlive the instance.
    const Preferences& _preferences;
    bool _isOptedIn = false;
    StoreType _store = StoreType::Unspecified;
};

}

AttributionInstance& LocalAttribution::InstanceFor(std::string_view key) {
    // For a new key the map inserts a null pointer, which the next line fills.
    std::unique_ptr<AttributionInstance>& instance = _instances[std::string(key)];
    if (!instance) instance = std::make_unique<LocalInstance>(_world.Get<Preferences>());
    return *instance;
}

}
