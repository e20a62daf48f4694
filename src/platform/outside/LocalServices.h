#pragma once

#include <filesystem>

#include "platform/outside/LocalAnalytics.h"
#include "platform/outside/LocalAppServices.h"
#include "platform/outside/LocalAttribution.h"
#include "platform/outside/LocalRemoteConfig.h"
#include "platform/outside/LocalStoreReview.h"
#include "platform/outside/adverts/HouseAdverts.h"

namespace platform {

/// The local implementations of the outside services, which the world hands out as their interfaces.
/// A store build, or a test, provides another in the place of any of them.
class LocalServices {
public:
    LocalServices(World& world, const std::filesystem::path& dataFolder);

private:
    HouseAdverts _adverts;
    LocalAnalytics _analytics;
    LocalAppServices _appServices;
    LocalAttribution _attribution;
    LocalRemoteConfig _remoteConfig;
    LocalStoreReview _storeReview;
};

}
