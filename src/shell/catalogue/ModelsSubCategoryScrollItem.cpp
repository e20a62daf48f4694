/*
 * Fills a sub-category's page with cells, then shows and hides it by scaling. _isOpen guards both
 * directions, so a repeated call neither restarts the tween nor raises the event again. Show
 * announces the page, which lets ModelsMenu hide its siblings.
 */
#include "shell/catalogue/ModelsSubCategoryScrollItem.h"

#include "platform/ui/layout/UiRect.h"
#include "platform/ui/widgets/ScrollView.h"

namespace shell {
namespace {

constexpr float kLayoutSettleSeconds = 0.1F;
const Vec2 kFarPastTheTop{0, -100000};  // the scroll view brings it back to its first row

}

void ModelsSubCategoryScrollItem::Describe(Schema<ModelsSubCategoryScrollItem>& schema) {
    schema.Base<CellPage>();
    schema.Field("content", &ModelsSubCategoryScrollItem::content).Required();
    schema.Field("openDuration", &ModelsSubCategoryScrollItem::openDuration).AtLeast(0);
    schema.Field("openEase", &ModelsSubCategoryScrollItem::openEase);
    schema.Needs<ScrollView>();
}

void ModelsSubCategoryScrollItem::SetupItemData(const std::vector<const model::CreatedObject_SO*>& items) {
    // A page starts with _isOpen true, so this first Hide passes its guard.
    if (CreateCells(items, content->Object(), WithoutIcon::Show)) Hide();
}

void ModelsSubCategoryScrollItem::Show() {
    if (_isOpen) return;
    _isOpen = true;
    TweenScale(Object(), 1, openDuration).From(0).Eased(openEase);
    // Raised after the flag is set, so a listener that asks IsOpen already gets true.
    OnShowEvent.Raise(*this);
}

void ModelsSubCategoryScrollItem::Hide() {
    if (!_isOpen) return;
    Require<ScrollView>().SetVerticalPosition(1);
    _isOpen = false;
    TweenScale(Object(), 0, openDuration).From(1).Eased(openEase);
}

void ModelsSubCategoryScrollItem::OnEnable() {
    if (!_contentPositionWasFixed) FixContentPosition();
}

Routine ModelsSubCategoryScrollItem::FixContentPosition() {
    co_await Seconds(kLayoutSettleSeconds);
    content->SetAnchoredPosition(kFarPastTheTop);
    // Set only after the wait, so a page whose routine was cut short tries again the next time it
    // is enabled.
    _contentPositionWasFixed = true;
}

}
