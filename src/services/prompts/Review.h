#pragma once

#include <memory>
#include <optional>

#include "Prelude.h"
#include "platform/outside/StoreReview.h"

namespace services {

/// Asks the store to invite a review: when told to, and by itself once ever, on the second map of a launch.
class Review final : public Component {
public:
    static inline Ref<Review> Instance;

    void OnReview();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Routine RequestReview();

    std::shared_ptr<ReviewManager> _reviewManager;
    std::optional<ReviewTicket> _playReviewInfo;
};

}
