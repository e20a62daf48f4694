#include "services/vote/VoteContoller.h"

#include "platform/ui/widgets/Text.h"
#include "services/prompts/Review.h"
#include "services/prompts/SpawnVoice.h"

namespace services {
namespace {

struct ShareRange {
    int least;
    int most;
};

constexpr int kWhole = 100;
constexpr ShareRange kFirstShare{5, 13};
constexpr ShareRange kSecondShare{32, 40};
/// For a vote for each item: the item that gives up the point, and the one that does when that has none left. So no
/// share goes below 0, where the panel would show a percentage that cannot be.
constexpr std::array<std::array<int, 2>, VoteContoller::kItemCount> kGivers{{{2, 1}, {2, 0}, {0, 1}}};

}

void VoteContoller::Describe(Schema<VoteContoller>& schema) {
    schema.Field("_items", &VoteContoller::_items).Required();
    schema.Check(
        [](const VoteContoller& vote) { return vote._items.size() == kItemCount ? "" : "it needs three items"; });
}

void VoteContoller::OnCreate() {
    _itemProcents[0] = GetRandom().Range(kFirstShare.least, kFirstShare.most + 1);
    _itemProcents[1] = GetRandom().Range(kSecondShare.least, kSecondShare.most + 1);
    _itemProcents[2] = kWhole - _itemProcents[0] - _itemProcents[1];
    ShowShares();
    if (SpawnVoice::Instance) SpawnVoice::Instance->VoteVoice();
}

void VoteContoller::ChangeProcent(int item) {
    for (const int giver : kGivers.at(item)) {
        if (_itemProcents[giver] == 0) continue;
        --_itemProcents[giver];
        ++_itemProcents[item];
        break;
    }
    ShowShares();
    if (Review::Instance) Review::Instance->OnReview();
}

void VoteContoller::ShowShares() {
    for (int item = 0; item < kItemCount; ++item) _items[item]->SetText(fmt::format("{}%", _itemProcents[item]));
}

}
