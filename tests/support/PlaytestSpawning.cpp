/*
 * Creates objects in a playtest through the game's own factory, and finds a created object again
 * by the data entry it came from.
 */
#include <algorithm>

#include "model/CreatedObject.h"
#include "shell/scopes/GameLifetimeScope.h"
#include "support/Arena.h"
#include "support/Playtest.h"

namespace support {

model::CreatedObject& Playtest::Spawn(std::string_view entry, Vec3 position, float heading) {
    auto& factory = Find<shell::GameLifetimeScope>().GetContainer().Resolve<model::IFactory<model::CreatedObject>>();
    const auto* data = ReadAs<const model::CreatedObject_SO*>(Node::Parse(entry, "test"), {GetWorld().GetContent()});
    return SpawnAt(factory, *data, Player(), position, heading);
}

SceneObject& Playtest::SpawnedFrom(const model::CreatedObject_SO& entry) {
    const std::vector<model::CreatedObject*> all = FindAll<model::CreatedObject>();
    // Entries are compared by address, so an equal copy of the data does not match; of several
    // matches the first is returned.
    const auto found = std::ranges::find(all, &entry, &model::CreatedObject::CurrentObjectData);
    if (found == all.end()) Fail(fmt::format("nothing was spawned from {}", entry.Path()));
    return (*found)->Object();
}

}
