/*
 * Turns a letter into a patch of texture once and remembers where it went. A miss in the map
 * rasterises the letter, takes room for it on the newest page and copies its coverage into the
 * alpha channel. Glyphs point at their pages, so the pages sit in a deque, whose elements stay put
 * as it grows at the end.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/text/Font.h"

namespace platform {
namespace {

/// Small, because each new letter has its whole page uploaded again. A letter too large for that gets a larger page.
constexpr int kPageSize = 512;
constexpr int kLargestLetter = 1024;
constexpr std::size_t kMaxPages = 24;
/// Clear pixels round each letter, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kGutter = 2;
constexpr Pixel kClearWhite{255, 255, 255, 0};

}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, char32_t letter, int size, float outline) {
    const auto [known, isNew] = _glyphs.try_emplace({&font, letter, size, outline});
    // A blank or oversized letter is remembered too, without a texture, so it isn't rasterised
    // again.
    if (isNew) known->second = Add(font, letter, size, outline);
    return known->second;
}

void GlyphAtlas::Trim() {
    // Glyphs and pages go together, so references from Find and the texture pointers in them end
    // here.
    if (_pages.size() > kMaxPages) *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font& font, char32_t letter, int size, float outline) {
    const GlyphImage image = font.Rasterise(letter, static_cast<float>(size), outline);
    const glm::ivec2 padded = glm::ivec2(image.width, image.height) + 2 * kGutter;
    if (image.coverage.empty() || std::max(padded.x, padded.y) > kLargestLetter) return {};

    const glm::ivec2 corner = Reserve(padded);
    Bitmap& page = _pages.back().Edit();
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) page.At(corner.x + kGutter + x, corner.y + kGutter + y).a = *coverage++;
    }
    const auto side = static_cast<float>(page.width);
    return {.texture = &_pages.back(),
            .topLeft = Vec2(image.left - kGutter, image.top + kGutter),
            .size = Vec2(padded),
            .uv = {Vec2(corner) / side, Vec2(corner + padded) / side}};
}

// Fills a page in rows: after a letter 300 wide, one 250 wide would pass 512, so it starts a row
// below the tallest so far. A letter 600 wide opens a page of 600 by 600, and later letters may
// use the rows beneath it.
glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > kPageSize) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > kPageSize || size.x > kPageSize) {
        const int side = std::max({kPageSize, size.x, size.y});
        _pages.emplace_back(Bitmap(side, side, kClearWhite));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}
