/*
 * Activates the analytics service with the key from the content settings and opens it to
 * AnalyticsEventManager.
 */
#include "services/analytics/AnalyticsInit.h"

#include "platform/assets/Content.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/ServiceKeys.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {

void AnalyticsInit::Activate(World& world) {
    auto& analytics = world.Get<Analytics>();
    analytics.Activate({
        .applicationKey = world.GetContent().Settings<ServiceKeys>().analytics,
        .firstActivationAsUpdate = false,
    });
    // Set only after Activate, so that no event reaches the service before that call.
    AnalyticsEventManager::_service = analytics;
    LogInfo("AnalyticsInited");
}

}
