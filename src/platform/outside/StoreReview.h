#pragma once

#include <memory>
#include <optional>

#include "platform/async/Task.h"

namespace platform {

enum class ReviewError { None, StoreUnreachable };

/// The store's leave to launch its review flow once.
struct ReviewTicket {
    int number = 0;
};

struct ReviewAnswer {
    ReviewError error = ReviewError::None;
    std::optional<ReviewTicket> ticket;  // there when a request has ended without an error
};

/// One go at the store's in-app review flow. Its tasks end on a later frame, or are cancelled when it is destroyed.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    /// When the task has ended, `Answer` holds what the store said.
    virtual Task RequestReviewFlow() = 0;
    virtual ReviewAnswer Answer() const = 0;
    /// Whether the store shows anything is its own decision, and it does not tell.
    virtual Task LaunchReviewFlow(ReviewTicket ticket) = 0;
};

/// The store's in-app review service.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

}
