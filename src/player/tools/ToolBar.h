#pragma once

#include <vector>

#include "Prelude.h"
#include "player/tools/ToolBarActions.h"

namespace platform {
class Button;
}

namespace player {

/// One command's button, and its local positions in the folded and the unfolded bar.
struct ToolBarActionButton {
    static void Describe(Schema<ToolBarActionButton>& schema);

    Ref<Button> ActionButton;
    Vec3 StartPosition{0};
    Vec3 OpenPosition{0};
    player::ToolBarAction ToolBarAction = ToolBarAction::Idle;
};

/// The row of creature commands that unfolds from one button. It only announces them: the gravity gun passes them on.
class ToolBar final : public Component {
public:
    static void Describe(Schema<ToolBar>& schema);

    static inline Event<ToolBarAction> OnToolBarActionChanged;

    void OnToolBarButtonClick();
    void OnToolButtonClick(ToolBarAction action) { OnToolBarActionChanged.Raise(action); }

private:
    void OnCreate() override;
    void Slide(const ToolBarActionButton& record);

    Ref<Button> toolBarButton;
    std::vector<ToolBarActionButton> actionButtons;
    float openToolBarDuration = 0;  // seconds
    Ease toolBarEase = Ease::Linear;

    bool _isToolBarOpen = false;
};

}
