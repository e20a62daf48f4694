/*
 * Adds the UI's component types to a registry in three calls: the canvas with the layouts, the
 * widgets with pointer events, and the desk controls for keys and mouse. A new UI component needs
 * its header included here and its name in one of these lists.
 */
#include "platform/ui/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/desk/KeyBinding.h"
#include "platform/ui/desk/KeyHint.h"
#include "platform/ui/desk/MouseLook.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/LineLayout.h"
#include "platform/ui/layout/UiRect.h"
#include "platform/ui/pointer/PointerEvents.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Joystick.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace platform {

void AddUiTypes(TypeRegistry& types) {
    types.Add<Canvas, ColumnLayout, GridLayout, RowLayout, UiRect>();
    types.Add<Button, CanvasGroup, Image, Joystick, PointerEvents, ScrollView, Slider, Text>();
    types.Add<KeyBinding, KeyHint, MouseLook>();
}

}
