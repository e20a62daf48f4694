#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

enum class StoreType { Unspecified, AndroidAppStore };

/// One game's connection to the attribution service, which learns where its players came from.
class AttributionInstance : public Referable {
public:
    /// Whether the player has agreed to be tracked.
    virtual bool CheckConsent() const = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void SetStoreType(StoreType store) = 0;
    virtual void Connect() = 0;
};

/// The attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The same instance for the same key.
    virtual AttributionInstance& InstanceFor(std::string_view key) = 0;
};

}
