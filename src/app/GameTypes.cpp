#include "app/GameTypes.h"

#include "player/Types.h"
#include "services/Types.h"
#include "utilities/Types.h"

namespace app {

TypeRegistry GameTypes() {
    TypeRegistry types;
    services::AddServiceTypes(types);
    player::AddPlayerTypes(types);
    utilities::AddUtilityTypes(types);
    return types;
}

}
