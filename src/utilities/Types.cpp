/*
 * Registers the utility components and the animator state behaviour with the registry it is given.
 * Including a header here is not enough: a type is registered by this function only if it stands
 * in one of the lists.
 */
#include "utilities/Types.h"

#include "utilities/MuzzleFaster.h"
#include "utilities/NavMeshController.h"
#include "utilities/animators/AnimatorRandomBehaviour.h"
#include "utilities/tools/ColliderOperations.h"
#include "utilities/tools/SkinnedMeshRendererAttachment.h"
#include "utilities/ui/FpsText.h"
#include "utilities/ui/OnUIClick.h"
#include "utilities/ui/SafeAreaMover.h"
#include "utilities/ui/Timer.h"

namespace utilities {

void AddUtilityTypes(TypeRegistry& types) {
    types.Add<AnimatorRandomBehaviour, MuzzleFaster, NavMeshController>();
    types.Add<ColliderOperations, SkinnedMeshRendererAttachment>();
    types.Add<FpsText, OnUIClick, SafeAreaMover, Timer>();
}

}
