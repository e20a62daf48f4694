/*
 * Finishes the loading cover: it fills the bar, tells the listeners, reports to analytics if
 * asked, and then hides itself.
 */
#include "shell/loading/LoadingPanel.h"

#include "services/analytics/AnalyticsEventManager.h"

namespace shell {

void LoadingPanel::End(bool needEvent) {
    ShowProgress(kFull);
    LoadingEnd.Raise();
    if (needEvent) services::AnalyticsEventManager::OnEvent("LoadingPanel", "Action", "Ended");
    Object().SetActive(false);
}

}
