/*
 * Draws a version number for this install, stores it in the preferences and reports it to
 * analytics. The stored key is both the result and the mark that the draw is done, so ABTestDivide
 * can be called at each start and WhatVersion only reads.
 */
#include "services/analytics/ABTestConfigurator.h"

#include <string>

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace services {
namespace {

constexpr std::string_view kVersionKey = "ABVersionIsGiven";

}

void ABTestConfigurator::Describe(Schema<ABTestConfigurator>& schema) {
    schema.Action("ABTestDivide", [](ABTestConfigurator& configurator, std::string_view versions) {
        // std::stoi throws on text that does not begin with a number, so the scene has to supply
        // one.
        configurator.ABTestDivide(std::stoi(std::string(versions)));
    });
}

ABTestConfigurator& ABTestConfigurator::Create(SceneObject& object, int test) {
    auto& configurator = object.AddComponent<ABTestConfigurator>();
    configurator.ABTestDivide(test);
    return configurator;
}

void ABTestConfigurator::ABTestDivide(int howMuchVersionsForABTest) {
    auto& preferences = GetWorld().Get<Preferences>();
    if (howMuchVersionsForABTest < 2 || preferences.HasKey(kVersionKey)) return;

    // Adding 1 keeps 0 free to mean that no version is given.
    const int version = 1 + GetRandom().Range(0, howMuchVersionsForABTest);
    preferences.SetInt(kVersionKey, version);
    // The app version is the name of the parameter here, and the drawn version is its value.
    AnalyticsEventManager::OnEvent("ABTestVersions", GetWorld().Get<Device>().AppVersion(), version);
}

int ABTestConfigurator::WhatVersion() const {
    const int version = GetWorld().Get<Preferences>().GetInt(kVersionKey);
    LogInfo("ABTestVersions, {0}, {1}", GetWorld().Get<Device>().AppVersion(), version);
    return version;
}

}
