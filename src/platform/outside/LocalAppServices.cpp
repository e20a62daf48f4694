/*
 * Reports the services as available to whoever asks, through CallAfter with no delay, so that the
 * answer does not arrive inside the call itself.
 */
#include "platform/outside/LocalAppServices.h"

#include "platform/async/Task.h"
#include "platform/core/Log.h"

namespace platform {

void LocalAppServices::CheckDependencies(WorldMember& owner, std::function<void(AppServicesStatus)> answer) {
    CallAfter(owner, 0, [answer = std::move(answer)] { answer(AppServicesStatus::Available); });
}

void LocalAppServices::StartDefaultApp() { LogInfo("App services started"); }

}
