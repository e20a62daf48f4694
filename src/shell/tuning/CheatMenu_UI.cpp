/*
 * Joins the checker that finds a creature to the three rows that tune it. When the checker raises
 * its event, the rows are set up with the creature and the portrait changes. The rows keep that
 * creature themselves, so Reset goes to them and not to the checker, which may have let go by
 * then. Opening and closing only tween the scale of menuTransform.
 */
#include "shell/tuning/CheatMenu_UI.h"

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "shell/tuning/CheatMenuChecker.h"
#include "shell/tuning/CheatMenuItem_UI.h"

namespace shell {

void CheatMenu_UI::Describe(Schema<CheatMenu_UI>& schema) {
    schema.Field("OpenButton", &CheatMenu_UI::OpenButton).Required();
    schema.Field("CloseButton", &CheatMenu_UI::CloseButton).Required();
    schema.Field("ResetButton", &CheatMenu_UI::ResetButton).Required();
    schema.Field("DamageItem", &CheatMenu_UI::DamageItem).Required();
    schema.Field("HealthItem", &CheatMenu_UI::HealthItem).Required();
    schema.Field("SpeedItem", &CheatMenu_UI::SpeedItem).Required();
    schema.Field("menuTransform", &CheatMenu_UI::menuTransform).Required();
    schema.Field("animationDuration", &CheatMenu_UI::animationDuration).AtLeast(0);
    schema.Field("animationEase", &CheatMenu_UI::animationEase);
    schema.Field("portrait", &CheatMenu_UI::portrait).Required();
    // OnCreate requires the checker from the same object and subscribes to it at once.
    schema.Needs<CheatMenuChecker>();
}

void CheatMenu_UI::OnCreate() {
    _cheatMenu = Require<CheatMenuChecker>();
    _cheatMenu->OnEntityChecked.Subscribe(*this, &CheatMenu_UI::OnEntityChecked);
    OpenButton->OnClick.Subscribe(*this, &CheatMenu_UI::Open);
    CloseButton->OnClick.Subscribe(*this, &CheatMenu_UI::Close);
    ResetButton->OnClick.Subscribe(*this, &CheatMenu_UI::Reset);
}

// Polled, because the checker raises an event when it finds a creature but none when it loses one.
void CheatMenu_UI::OnFrame() { OpenButton->Object().SetActive(_cheatMenu->CurrentEntity() != nullptr); }

void CheatMenu_UI::OnEntityChecked(model::CreatedObject& entity) {
    for (const auto& row : {DamageItem, HealthItem, SpeedItem}) row->SetupEntity(entity);
    // A creature without object data leaves the previous portrait in place.
    if (entity.CurrentObjectData != nullptr) portrait->SetSprite(entity.CurrentObjectData->ModelIcon);
}

void CheatMenu_UI::Open() {
    // The tween starts from 0 whatever the present scale is, so the menu grows from nothing at
    // each press.
    TweenScale(*menuTransform, 1, animationDuration).From(0).Eased(animationEase);
    services::AnalyticsEventManager::OnEvent("CheatMenu", "Action", "Open");
}

void CheatMenu_UI::Close() { TweenScale(*menuTransform, 0, animationDuration).From(1).Eased(animationEase); }

void CheatMenu_UI::Reset() {
    for (const auto& row : {DamageItem, HealthItem, SpeedItem}) row->ResetValues();
}

}
