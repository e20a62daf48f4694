/*
 * Lays out its words on demand and paints them from the remembered result. Measuring and painting
 * use different boxes, so each has its own slot; with one between them they would keep displacing
 * each other's layout. A slot is checked against the box alone, so a change of text has to empty
 * both.
 */
#include "platform/ui/widgets/Text.h"

#include <utility>

#include "platform/scene/World.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Ui.h"

namespace platform {
namespace {

constexpr float kLargestSize = 720;  // a letter as tall as the screen
// Applies when no minimum is given: a size of 28 may shrink to 16.8.
constexpr float kDefaultShrinkLimit = 0.6F;
/// More room than any text takes.
constexpr float kBoundless = 1e6F;

}

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>();
    schema.Field("text", &Text::text);
    schema.Field("font", &Text::font);
    schema.Field("size", &Text::size).Above(0).AtMost(kLargestSize);
    schema.Field("minSize", &Text::minSize).Above(0);
    schema.Field("wrap", &Text::wrap);
    schema.Field("align", &Text::align);
    schema.Field("outline", &Text::outline).AtLeast(0).AtMost(0.5);
    schema.Field("shadow", &Text::shadow);
    schema.Field("outlineColor", &Text::outlineColor);
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    _shown.layout.reset();
    _measured.layout.reset();
}

Vec2 Text::WantedSize(Vec2 room) const {
    const auto* rect = GetComponent<UiRect>();
    const bool keepsWidth = rect != nullptr && rect->FitToContent == Fit::Height;
    // With a fixed width the text wraps and only its height is open; otherwise both are, and it
    // breaks at line feeds alone. Rounding up keeps the box from ending a fraction too small for
    // the text.
    return glm::ceil(LayOut({keepsWidth ? room.x : kBoundless, kBoundless}, _measured).extent);
}

void Text::Paint(const Painter& painter) const {
    const TextLayout& layout = LayOut(painter.Area().Size());
    // The edge fades along with the letters, whose alpha scales its own.
    const Color edge = outlineColor.WithAlpha(outlineColor.a * Tint.a);
    // Painted from back to front, so the letters cover the inner part of their outline, and both
    // cover the shadow.
    if (shadow != 0) painter.Letters(layout, {.color = edge, .outline = outline, .drop = shadow});
    if (outline > 0) painter.Letters(layout, {.color = edge, .outline = outline});
    painter.Letters(layout, {.color = Tint});
}

const TextLayout& Text::LayOut(Vec2 box, Remembered& remembered) const {
    if (!remembered.layout || remembered.box != box) {
        const TextStyle style{.typeface = font,
                              .size = size,
                              .minSize = minSize.value_or(size * kDefaultShrinkLimit),
                              .wrap = wrap,
                              .alignment = align.min};
        // Replaces what the slot held, so a reference returned earlier for the same slot must not
        // be used after a call with another box.
        remembered = {box, TextLayout::Of(text, style, box, GetWorld().Get<Ui>().GetFonts())};
    }
    return *remembered.layout;
}

}
