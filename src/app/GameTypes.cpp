#include "app/GameTypes.h"

namespace app {

TypeRegistry GameTypes() {
    TypeRegistry types;
    return types;
}

}
