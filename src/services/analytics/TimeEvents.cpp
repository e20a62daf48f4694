/*
 * Adds up frame times and sends an event for each minute, with a number counted in the
 * preferences.
 */
#include "services/analytics/TimeEvents.h"

#include "platform/device/Preferences.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {
namespace {

constexpr float kMinuteSeconds = 60;

}

void TimeEvents::OnFrame() {
    if (_minuteCounter < kMinuteSeconds) {
        _minuteCounter += DeltaTime();
    } else {
        MinuteEvent();
    }
}

void TimeEvents::MinuteEvent() {
    AnalyticsEventManager::OnEvent("Minute", "whatMinute", GetWorld().Get<Preferences>().Increment("WhatMinute"));
    // Starts from zero, so the few milliseconds past 60 are not carried over.
    _minuteCounter = 0;
}

}
