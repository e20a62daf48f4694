#include "platform/ui/text/Fonts.h"

namespace platform {
namespace {

/// Even the bold cut of the display face is too spindly beside the icons.
constexpr float kDisplayExtraWeight = 0.035F;  // ems

}

Fonts::Fonts() : _display(TUMBLEYARD_DISPLAY_FONT, kDisplayExtraWeight), _body(TUMBLEYARD_BODY_FONT, 0) {}

}
