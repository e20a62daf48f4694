/*
 * Decodes a text once, breaks it into lines at ever smaller sizes until it fits its box, then
 * gives each letter a pen position. Widths are summed in ems and compared with the box divided by
 * the size, so a smaller size allows longer lines. The lines are views into the decoded text and
 * end with it, while the finished layout points at fonts, which must outlive it.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <string>

namespace platform {
namespace {

constexpr float kLineSpacing = 1.25F;  // ems
constexpr float kShrinkStep = 0.95F;
constexpr float kFitTolerance = 0.01F;
constexpr char32_t kReplacementLetter = U'\uFFFD';

struct Line {
    std::u32string_view letters;
    float width = 0;  // ems
};

// The leading ones of the first byte give the length: E2 82 AC has three, keeps 2 from the lead
// and yields 0x20AC. A sequence cut short becomes one replacement letter, and the byte that broke
// it is read afresh.
std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    for (std::size_t next = 0; next < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[next++]);
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7FU >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && next < utf8.size() && (utf8[next] & 0xC0) == 0x80; --missing) {
            letter = (letter << 6U) | (static_cast<unsigned char>(utf8[next++]) & 0x3FU);
        }
        letters += length == 1 || missing > 0 ? kReplacementLetter : letter;
    }
    return letters;
}

/// The longest start of `text` that stays within `maxWidth` and ends with a word; at least one word.
Line FirstLine(std::u32string_view text, float maxWidth, Typeface typeface, const Fonts& fonts) {
    Line line;
    float width = 0;
    for (std::size_t i = 0;; ++i) {
        const bool paragraphEnds = i == text.size() || text[i] == U'\n';
        if (paragraphEnds || text[i] == U' ') {
            // Width is judged where a word ends, before its space is added. With letters and
            // spaces of half an em and room for 3, "aa bb cc" measures 2.5 after "bb" and 4 after
            // "cc", so "aa bb" is returned.
            if (width > maxWidth && !line.letters.empty()) return line;
            line = {text.substr(0, i), width};
            if (paragraphEnds) return line;
        }
        width += fonts.For(typeface, text[i]).Advance(text[i]);
    }
}

std::vector<Line> Break(std::u32string_view text, float maxWidth, Typeface typeface, const Fonts& fonts) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(FirstLine(text, maxWidth, typeface, fonts));
        // The extra one drops the space or line feed at the break, so even an empty line moves the
        // loop on.
        text.remove_prefix(std::min(text.size(), lines.back().letters.size() + 1));
    }
    return lines;
}

/// In ems. The first line takes one em, and each further line the line spacing.
Vec2 Extent(const std::vector<Line>& lines) {
    if (lines.empty()) return {0, 0};
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + kLineSpacing * static_cast<float>(lines.size() - 1)};
}

}

TextLayout TextLayout::Of(std::string_view utf8, const TextStyle& style, Vec2 box, const Fonts& fonts) {
    const std::u32string text = Decode(utf8);
    TextLayout layout;
    std::vector<Line> lines;
    // From 28 with a minimum of 20 it tries 26.6, 25.27 and so on down to 20.58, then 20 itself.
    // There it stops even if the text is still too large, and `fits` stays false.
    for (layout.size = style.size;; layout.size = std::max(style.minSize, layout.size * kShrinkStep)) {
        const float maxWidth = style.wrap ? box.x / layout.size : std::numeric_limits<float>::infinity();
        lines = Break(text, maxWidth, style.typeface, fonts);
        layout.extent = Extent(lines) * layout.size;
        layout.fits = layout.extent.x <= box.x + kFitTolerance && layout.extent.y <= box.y + kFitTolerance;
        if (layout.fits || layout.size <= style.minSize) break;
    }

    // Capitals are centred in their em, so that a word sits in the middle of a button.
    const float top = layout.extent.y + (box.y - layout.extent.y) * style.alignment.y;
    // At size 20 with capitals of 0.7 em, the baseline lies 17 below the top, which leaves 3 above
    // the capitals and 3 below the baseline.
    Vec2 pen{0, top - layout.size * (1 + fonts.Get(style.typeface).CapitalHeight()) / 2};
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * layout.size) * style.alignment.x;
        for (const char32_t code : line.letters) {
            const Font& font = fonts.For(style.typeface, code);
            layout.letters.push_back({&font, code, pen});
            pen.x += font.Advance(code) * layout.size;
        }
        pen.y -= kLineSpacing * layout.size;
    }
    return layout;
}

}
