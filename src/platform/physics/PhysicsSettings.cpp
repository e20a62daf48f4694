/*
 * Lists the fields for the schema: a layer rule must give both its layer and the layers it
 * ignores.
 */
#include "platform/physics/PhysicsSettings.h"

namespace platform {

void IgnoredLayers::Describe(Schema<IgnoredLayers>& schema) {
    schema.Field("layer", &IgnoredLayers::layer).Required();
    schema.Field("ignores", &IgnoredLayers::ignores).Required();
}

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::gravity);
    schema.Field("layerRules", &PhysicsSettings::layerRules);
}

}
