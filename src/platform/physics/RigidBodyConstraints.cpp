/*
 * Turns a node into a set of frozen axes: a lone name gives one value, a list gives the union of
 * its items. Names and values sit in two parallel arrays that are tied together only by index.
 */
#include "platform/physics/RigidBodyConstraints.h"

#include <array>

#include "platform/assets/Read.h"

namespace platform {

void Read(const Node& node, RigidBodyConstraints& constraints, const Reading& /*reading*/) {
    using enum RigidBodyConstraints;
    static const EnumNames names{"None",
                                 "FreezePositionX",
                                 "FreezePositionY",
                                 "FreezePositionZ",
                                 "FreezeRotationX",
                                 "FreezeRotationY",
                                 "FreezeRotationZ",
                                 "FreezePosition",
                                 "FreezeRotation",
                                 "FreezeAll"};
    // Must keep the order and length of the names above, because the index from ReadChoice picks
    // the value here.
    constexpr std::array kValues{None,
                                 FreezePositionX,
                                 FreezePositionY,
                                 FreezePositionZ,
                                 FreezeRotationX,
                                 FreezeRotationY,
                                 FreezeRotationZ,
                                 FreezePosition,
                                 FreezeRotation,
                                 FreezeAll};

    if (!node.IsList()) {
        constraints = kValues[ReadChoice(node, names)];
        return;
    }
    // Starts from nothing, so the caller's earlier value is dropped and an empty list leaves every
    // axis free. FreezePositionX with FreezeRotationY gives 1 | 16 = 17.
    constraints = None;
    for (const Node& item : node.Items()) constraints = constraints | kValues[ReadChoice(item, names)];
}

}
