/*
 * Gives both buttons of each vote item the same click handler, which passes the item's index to
 * Ads.
 */
#include "services/vote/AdButtons.h"

#include "platform/ui/widgets/Button.h"
#include "services/adverts/Ads.h"
#include "services/vote/VoteContoller.h"

namespace services {

void AdButtons::Describe(Schema<AdButtons>& schema) {
    schema.Field("_voteButton", &AdButtons::_voteButton).Required();
    schema.Field("_voteButtonSecond", &AdButtons::_voteButtonSecond).Required();
    // OnCreate indexes both lists up to kItemCount, so a shorter one would be read past its end.
    schema.Check([](const AdButtons& buttons) {
        const bool isComplete = buttons._voteButton.size() == VoteContoller::kItemCount &&
                                buttons._voteButtonSecond.size() == VoteContoller::kItemCount;
        return isComplete ? "" : "each list needs three buttons";
    });
}

void AdButtons::OnCreate() {
    for (int item = 0; item < VoteContoller::kItemCount; ++item) {
        // The index is captured by value, since the click comes long after the loop has ended.
        const auto vote = [item] { Ads::Singleton->Vote(item); };
        _voteButton[item]->OnClick.Subscribe(*this, vote);
        _voteButtonSecond[item]->OnClick.Subscribe(*this, vote);
    }
}

}
