/*
 * Registers the service components with the type registry, one call for each group: adverts,
 * analytics, promotion, prompts and voting. The registry is handed the types themselves as
 * template arguments, so a new component needs both its header included above and its name in the
 * matching call.
 */
#include "services/Types.h"

#include "services/adverts/Ads.h"
#include "services/adverts/CrossPromoState.h"
#include "services/adverts/TimerAds.h"
#include "services/analytics/ABTestConfigurator.h"
#include "services/analytics/TimeEvents.h"
#include "services/promotion/CrossShow.h"
#include "services/promotion/DayCheck.h"
#include "services/promotion/OfferButton.h"
#include "services/promotion/OutlineOn.h"
#include "services/promotion/PromoButton.h"
#include "services/promotion/PromoRayCasy.h"
#include "services/promotion/SpecialOfferButtons.h"
#include "services/promotion/TextColorAnimation.h"
#include "services/prompts/InternetConnectionChecing.h"
#include "services/prompts/Review.h"
#include "services/prompts/SpawnVoice.h"
#include "services/vote/AdButtons.h"
#include "services/vote/VoteContoller.h"
#include "services/vote/VotePanelCall.h"
#include "services/vote/VotePanelOpener.h"

namespace services {

void AddServiceTypes(TypeRegistry& types) {
    // AdInit is not listed: it is a world member built from a World and has no Describe, unlike
    // the component Ads.
    types.Add<Ads, CrossPromoState, TimerAds>();
    types.Add<ABTestConfigurator, TimeEvents>();
    types.Add<CrossShow, DayCheck, OfferButton, OutlineOn, PromoButton, PromoRayCasy, SpecialOfferButtons,
              TextColorAnimation>();
    types.Add<InternetConnectionChecing, Review, SpawnVoice>();
    types.Add<AdButtons, VoteContoller, VotePanelCall, VotePanelOpener>();
}

}
