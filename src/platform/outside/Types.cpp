/*
 * Registers the advert components and the settings of the outside services with the type registry.
 * Components go in through Add, and settings, which are looked up by type through Settings,
 * through AddSettings.
 */
#include "platform/outside/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/outside/RemoteDefaults.h"
#include "platform/outside/ServiceKeys.h"
#include "platform/outside/adverts/AdvertStage.h"
#include "platform/outside/adverts/FullScreenAdvert.h"
#include "platform/outside/adverts/Poster.h"
#include "platform/outside/adverts/PromotedGames.h"

namespace platform {

void AddOutsideTypes(TypeRegistry& types) {
    types.Add<AdvertStage, FullScreenAdvert, Poster>();
    types.AddSettings<PromotedGames>();
    types.AddSettings<RemoteDefaults>();
    types.AddSettings<ServiceKeys>();
}

}
