/*
 * Registers the agent and surface components with the type registry it is given.
 */
#include "platform/navigation/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"

namespace platform {

void AddNavigationTypes(TypeRegistry& types) { types.Add<NavAgent, NavSurface>(); }

}
