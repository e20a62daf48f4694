/*
 * Builds one registry by handing it to the Add function of one module after another; the types of
 * a new module need a call here to be in it.
 */
#include "app/GameTypes.h"

#include "creatures/Types.h"
#include "model/Types.h"
#include "modes/Types.h"
#include "player/Types.h"
#include "services/Types.h"
#include "shell/Types.h"
#include "utilities/Types.h"
#include "vehicles/Types.h"

namespace app {

TypeRegistry GameTypes() {
    TypeRegistry types;
    model::AddModelTypes(types);
    creatures::AddCreatureTypes(types);
    services::AddServiceTypes(types);
    player::AddPlayerTypes(types);
    shell::AddShellTypes(types);
    vehicles::AddVehicleTypes(types);
    modes::AddModeTypes(types);
    utilities::AddUtilityTypes(types);
    return types;
}

}
