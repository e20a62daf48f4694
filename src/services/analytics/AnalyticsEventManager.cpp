/*
 * Sends events to the analytics service and logs them; while the service is empty an event is
 * logged only, and is not kept for later.
 */
#include "services/analytics/AnalyticsEventManager.h"

#include <string>

#include "platform/outside/Analytics.h"
#include "platform/outside/Json.h"

namespace services {

void AnalyticsEventManager::OnEvent(std::string_view event) {
    if (_service) _service->ReportEvent(event, {});
    LogInfo("{}", event);
}

void AnalyticsEventManager::OnEvent(std::string_view event, std::string_view parameterName, std::string_view value) {
    // A count of 3 for whatMinute arrives here as text and leaves as {"whatMinute":"3"}.
    const std::string eventParameters = "{" + JsonString(parameterName) + ":" + JsonString(value) + "}";
    if (_service) _service->ReportEvent(event, eventParameters);
    LogInfo("{}, {}", event, eventParameters);
}

void AnalyticsEventManager::OnEvent(std::string_view event, std::string_view parameterName, int count) {
    OnEvent(event, parameterName, std::to_string(count));
}

}
