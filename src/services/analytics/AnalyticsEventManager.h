#pragma once

#include <string_view>

#include "Prelude.h"

namespace platform {
class Analytics;
}

namespace services {

/// The one way by which events reach the analytics service. docs/analytics.md lists them all.
class AnalyticsEventManager final {
public:
    static void OnEvent(std::string_view event);
    static void OnEvent(std::string_view event, std::string_view parameterName, std::string_view value);
    /// A count goes as decimal text, never as a JSON number.
    static void OnEvent(std::string_view event, std::string_view parameterName, int count);

private:
    friend class AnalyticsInit;

    static inline Ref<platform::Analytics> _service;  // empty until it is activated
};

}
