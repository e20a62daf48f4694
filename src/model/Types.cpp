/*
 * Registers the model's assets and components in one call; a new type of either sort has to join
 * this list.
 */
#include "model/Types.h"

#include "model/CreatedObject.h"
#include "model/CreatedObjectSubCategorySO.h"
#include "model/CreatedObject_SO.h"
#include "model/PropSolids.h"
#include "model/Ramps.h"
#include "model/spawner/FactorySettings.h"

namespace model {

void AddModelTypes(TypeRegistry& types) {
    types.Add<CreatedObject, CreatedObject_SO, CreatedObjectSubCategorySO, FactorySettings_SO, PropSolids, Ramps>();
}

}
