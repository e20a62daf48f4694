/*
 * Stands in for the store's review service: a request answers with a ticket or an error depending
 * on the network, and a launch writes a log line. Await RequestReviewFlow before reading Answer,
 * which until then holds neither error nor ticket.
 */
#include "platform/outside/LocalStoreReview.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

class LocalManager final : public ReviewManager, public WorldMember {
public:
    LocalManager(World& world, ReviewTicket ticket) : WorldMember(world), _ticket(ticket) {}

    Task RequestReviewFlow() override {
        co_await NextFrame();
        if (GetWorld().Get<Device>().IsNetworkReachable()) {
            _answer = {ReviewError::None, _ticket};
        } else {
            _answer = {ReviewError::StoreUnreachable, std::nullopt};
        }
    }

    ReviewAnswer Answer() const override { return _answer; }

    Task LaunchReviewFlow(ReviewTicket ticket) override {
        co_await NextFrame();
        LogInfo("Store review flow {} launched", ticket.number);
    }

private:
    ReviewTicket _ticket;
    ReviewAnswer _answer;
};

}

std::unique_ptr<ReviewManager> LocalStoreReview::CreateManager() {
    // Counts up before use, so the first manager's ticket is number 1. Repeated requests on one
    // manager give the same number.
    return std::make_unique<LocalManager>(_world, ReviewTicket{++_managersCreated});
}

}
