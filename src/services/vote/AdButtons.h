#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class Button;
}

namespace services {

/// Makes the vote panel's buttons ask for the advert that pays for a vote. Each item has two of them.
class AdButtons final : public Component {
public:
    static void Describe(Schema<AdButtons>& schema);

private:
    void OnCreate() override;

    // In the order of the items.
    std::vector<Ref<Button>> _voteButton;
    std::vector<Ref<Button>> _voteButtonSecond;
};

}
