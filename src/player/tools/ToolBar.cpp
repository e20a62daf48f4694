/*
 * Folds a row of action buttons in and out and announces the chosen action through a static event.
 * A click on the main button flips _isToolBarOpen, and Slide then reads the new value to move and
 * scale each button. A click on an action button raises the event and leaves the bar as it is.
 */
#include "player/tools/ToolBar.h"

#include "platform/ui/widgets/Button.h"

namespace player {

void ToolBarActionButton::Describe(Schema<ToolBarActionButton>& schema) {
    schema.Field("ActionButton", &ToolBarActionButton::ActionButton).Required();
    schema.Field("StartPosition", &ToolBarActionButton::StartPosition);
    schema.Field("OpenPosition", &ToolBarActionButton::OpenPosition);
    schema.Field("ToolBarAction", &ToolBarActionButton::ToolBarAction).Required();
}

void ToolBar::Describe(Schema<ToolBar>& schema) {
    schema.Field("toolBarButton", &ToolBar::toolBarButton).Required();
    // An empty list would leave the main button dead after its first press, since the end of a
    // slide is what makes it usable again.
    schema.Field("actionButtons", &ToolBar::actionButtons).NotEmpty();
    schema.Field("openToolBarDuration", &ToolBar::openToolBarDuration).AtLeast(0);
    schema.Field("toolBarEase", &ToolBar::toolBarEase);
    // For the all-fight button, which stands outside the bar and never folds away.
    schema.Action("AllFight", [](ToolBar& bar) { bar.OnToolButtonClick(ToolBarAction::AllFight); });
}

void ToolBar::OnCreate() {
    toolBarButton->OnClick.Subscribe(*this, &ToolBar::OnToolBarButtonClick);
    for (const ToolBarActionButton& record : actionButtons) {
        // Copied so that the handler holds the value and not a reference into the vector.
        const ToolBarAction action = record.ToolBarAction;
        record.ActionButton->OnClick.Subscribe(*this, [this, action] { OnToolButtonClick(action); });
    }
}

void ToolBar::OnToolBarButtonClick() {
    toolBarButton->Interactable = false;
    _isToolBarOpen = !_isToolBarOpen;
    for (const ToolBarActionButton& record : actionButtons) Slide(record);
}

void ToolBar::Slide(const ToolBarActionButton& record) {
    SceneObject& button = record.ActionButton->Object();
    const Vec3& from = _isToolBarOpen ? record.StartPosition : record.OpenPosition;
    const Vec3& to = _isToolBarOpen ? record.OpenPosition : record.StartPosition;
    const float scale = _isToolBarOpen ? 1 : 0;

    TweenLocalPosition(button, to, openToolBarDuration).From(from).Eased(toolBarEase).OnComplete(*this, [this] {
        toolBarButton->Interactable = true;
    });
    // Opening scales from 0 to 1, folding from 1 to 0.
    TweenScale(button, scale, openToolBarDuration).From(1 - scale).Eased(toolBarEase);
}

}
