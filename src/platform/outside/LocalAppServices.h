#pragma once

#include "platform/outside/AppServices.h"

namespace platform {

/// The local services depend on nothing that could be missing.
class LocalAppServices final : public AppServices {
public:
    void CheckDependencies(WorldMember& owner, std::function<void(AppServicesStatus)> answer) override;
    void StartDefaultApp() override;
};

}
