#include "app/GameTypes.h"

#include "utilities/Types.h"

namespace app {

TypeRegistry GameTypes() {
    TypeRegistry types;
    utilities::AddUtilityTypes(types);
    return types;
}

}
