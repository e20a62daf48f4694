/*
 * Reports each map start and asks for a store review once, on the second start within a launch.
 * Two saved keys carry this: one marks the first start, the other that the player has been asked.
 */
#include "services/prompts/Review.h"

#include "platform/device/Preferences.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {
namespace {

constexpr std::string_view kFirstStartKey = "FirstStartWasForReview";  // deleted at every launch
constexpr std::string_view kAskedKey = "MapCounterRev";

}

void Review::OnStart() {
    AnalyticsEventManager::OnEvent("SpawnedOnMap", "WhatMap", GetWorld().Scenes().Active().Name());
    auto& saved = GetWorld().Get<Preferences>();
    if (!saved.HasKey(kFirstStartKey)) {
        saved.SetInt(kFirstStartKey, 1);
    } else if (!saved.HasKey(kAskedKey)) {
        // Saved before the request is made, so a request that fails is not repeated.
        saved.SetInt(kAskedKey, 1);
        OnReview();
    }
}

void Review::OnReview() {
    RequestReview();
    // Logged once the routine has been started, whatever its outcome.
    LogInfo("ReviewAsked");
}

Routine Review::RequestReview() {
    _reviewManager = GetWorld().Get<StoreReview>().CreateManager();
    const std::shared_ptr<ReviewManager> manager = _reviewManager;  // a later request must not end this one
    const Task request = manager->RequestReviewFlow();
    co_await request;
    // The ticket is read only from an answer without an error.
    if (manager->Answer().error != ReviewError::None) co_return;

    _playReviewInfo = manager->Answer().ticket;
    const Task flow = manager->LaunchReviewFlow(_playReviewInfo.value());
    co_await flow;
    _playReviewInfo.reset();
}

}
