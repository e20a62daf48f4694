/*
 * Reads a behaviour from a map with one entry, whose key picks the asset type and whose value goes
 * to Content::Load. The content owns the result, and the caller gets a pointer to it.
 */
#include "platform/animation/StateBehaviour.h"

#include "platform/assets/Content.h"

namespace platform {

void Read(const Node& node, const StateBehaviour*& behaviour, const Reading& reading) {
    if (!node.IsMap() || node.Entries().size() != 1) node.FailExpecting("one state behaviour with its fields");
    const auto& [name, fields] = node.Entries().front();
    const auto& types = reading.content.Types().Assets();
    const auto type = types.find(name.Text());
    behaviour = nullptr;
    if (type != types.end())
        behaviour = dynamic_cast<const StateBehaviour*>(&reading.content.Load(*type->second, fields));
    // An unknown name and an asset type that is no StateBehaviour both leave null, so one check
    // covers them.
    if (behaviour == nullptr) name.FailExpecting("the name of a state behaviour");
}

}
