#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/outside/Attribution.h"

namespace platform {

class World;

/// Goes by the stored consent, and writes each connection to the log.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(World& world) : _world(world) {}

    AttributionInstance& InstanceFor(std::string_view key) override;

private:
    World& _world;
    std::map<std::string, std::unique_ptr<AttributionInstance>> _instances;
};

}
