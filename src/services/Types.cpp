#include "services/Types.h"

#include "services/analytics/ABTestConfigurator.h"
#include "services/analytics/TimeEvents.h"

namespace services {

void AddServiceTypes(TypeRegistry& types) { types.Add<ABTestConfigurator, TimeEvents>(); }

}
