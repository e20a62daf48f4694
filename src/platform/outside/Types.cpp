#include "platform/outside/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/outside/RemoteDefaults.h"
#include "platform/outside/ServiceKeys.h"

namespace platform {

void AddOutsideTypes(TypeRegistry& types) {
    types.AddSettings<RemoteDefaults>();
    types.AddSettings<ServiceKeys>();
}

}
