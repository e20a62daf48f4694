#include "utilities/Types.h"

#include "utilities/animators/AnimatorRandomBehaviour.h"

namespace utilities {

void AddUtilityTypes(TypeRegistry& types) { types.Add<AnimatorRandomBehaviour>(); }

}
