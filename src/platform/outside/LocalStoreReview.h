#pragma once

#include "platform/outside/StoreReview.h"

namespace platform {

/// Gives a ticket whenever the network can be reached, and writes each launch to the log.
class LocalStoreReview final : public StoreReview {
public:
    explicit LocalStoreReview(World& world) : _world(world) {}

    std::unique_ptr<ReviewManager> CreateManager() override;

private:
    World& _world;
    int _managersCreated = 0;
};

}
