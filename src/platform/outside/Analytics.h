#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

struct AnalyticsConfiguration {
    std::string applicationKey;
    /// Counts the first activation as an update of an earlier install, and not as a new one.
    bool firstActivationAsUpdate = false;
};

/// The analytics service. Reports are fire-and-forget, and those before activation are dropped.
class Analytics : public Referable {
public:
    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    /// `parameters` is the text of a JSON object, or empty for an event without any.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
};

}
