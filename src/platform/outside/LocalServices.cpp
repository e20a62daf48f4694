/*
 * Builds the local services and registers them with the world under their interface types. They
 * are members of this object, so it must live as long as the world hands them out.
 */
#include "platform/outside/LocalServices.h"

#include "platform/scene/World.h"

namespace platform {

LocalServices::LocalServices(World& world, const std::filesystem::path& dataFolder)
    : _adverts(world),
      _analytics(dataFolder / "analytics.jsonl"),
      _attribution(world),
      _remoteConfig(world, dataFolder / "remote-config.yaml"),
      _storeReview(world) {
    world.Provide<Adverts>(_adverts);
    world.Provide<Analytics>(_analytics);
    world.Provide<AppServices>(_appServices);
    world.Provide<Attribution>(_attribution);
    world.Provide<RemoteConfig>(_remoteConfig);
    world.Provide<StoreReview>(_storeReview);
}

}
