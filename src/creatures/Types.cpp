/*
 * Enters the creatures' component types into the registry that the caller passes in, grouped
 * roughly by the folders of their headers. It keeps no state of its own.
 */
#include "creatures/Types.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/ExplosiveBarrel.h"
#include "creatures/badges/CreatedObjectEmoji.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "creatures/body/BodyReactions.h"
#include "creatures/body/BoneCovers.h"
#include "creatures/body/RagdollOperations.h"
#include "creatures/combat/BotsSettings.h"
#include "creatures/combat/CreatedObjectsEvents.h"
#include "creatures/health/CreatedObjectDamageEffect.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "creatures/mech/LegRaycast.h"
#include "creatures/mech/LegRig.h"
#include "creatures/mech/LegTarget.h"
#include "creatures/mech/Mech.h"
#include "creatures/mech/StepSoundSource.h"
#include "creatures/singers/Entity2dBehaviour.h"

namespace creatures {

void AddCreatureTypes(TypeRegistry& types) {
    types.Add<CreatedObjectDamageEffect, CreatedObjectHealth, ExplosiveBarrel>();
    types.Add<BotsSettings, CreatedEntityObjectMovement, CreatedObjectsEvents, Entity2dBehaviour>();
    // RigidbodyArrayOperations has no include of its own here: it comes with RagdollOperations.h,
    // whose class derives from it. RagdollOperations::Describe names it as its schema's base, so
    // both are listed.
    types.Add<BodyReactions, BoneCovers, RagdollOperations, RigidbodyArrayOperations>();
    types.Add<CreatedObjectEmoji, CreatedObjectLevel>();
    types.Add<LegRaycast, LegRig, LegTarget, Mech, StepSoundSource>();
}

}
