#pragma once

#include <array>
#include <vector>

#include "Prelude.h"

namespace platform {
class Text;
}

namespace services {

/// The three shares of the vote panel. They always add up to 100, and none goes below 0.
class VoteContoller final : public Component {
public:
    static constexpr int kItemCount = 3;

    static void Describe(Schema<VoteContoller>& schema);

    /// Moves one point to this item from another.
    void ChangeProcent(int item);

private:
    void OnCreate() override;

    void ShowShares();

    std::vector<Ref<Text>> _items;

    std::array<int, kItemCount> _itemProcents{};
};

}
