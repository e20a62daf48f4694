#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/text/Fonts.h"

namespace platform {

struct TextStyle {
    Typeface typeface = Typeface::Display;
    float size = 28;
    /// The text shrinks as far as this to fit its box.
    float minSize = 28;
    bool wrap = true;
    /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5F, 0.5F};
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Letter {
        const Font* font = nullptr;
        char32_t code = 0;
        Vec2 pen{};  ///< On the baseline, from the bottom left of the box.
    };

    /// Lines break at spaces and at line feeds; a word is never split.
    static TextLayout Of(std::string_view utf8, const TextStyle& style, Vec2 box, const Fonts& fonts);

    std::vector<Letter> letters;
    float size = 0;  ///< After shrinking.
    Vec2 extent{};
    bool fits = true;
};

}
