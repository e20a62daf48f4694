#pragma once

#include <functional>

#include "platform/assets/Read.h"
#include "platform/scene/WorldMember.h"

namespace platform {

enum class AppServicesStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
inline EnumNames NamesOf(AppServicesStatus) {
    return {"Available", "UnavailableDisabled", "UnavailableUpdateRequired", "UnavailableOther"};
}

/// The phone's app services, on which the remote configuration runs.
class AppServices {
public:
    virtual ~AppServices() = default;

    /// Answers on a later frame, unless `owner` is gone by then.
    virtual void CheckDependencies(WorldMember& owner, std::function<void(AppServicesStatus)> answer) = 0;
    /// For once they are known to be available.
    virtual void StartDefaultApp() = 0;
};

}
