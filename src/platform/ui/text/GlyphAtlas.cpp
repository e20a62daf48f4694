#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/text/Font.h"

namespace platform {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMaxPages = 6;
/// Clear pixels round each letter, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kGutter = 2;
constexpr Pixel kClearWhite{255, 255, 255, 0};

}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, char32_t letter, int size, float outline) {
    const auto [known, isNew] = _glyphs.try_emplace({&font, letter, size, outline});
    if (isNew) known->second = Add(font, letter, size, outline);
    return known->second;
}

void GlyphAtlas::Trim() {
    if (_pages.size() > kMaxPages) *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font& font, char32_t letter, int size, float outline) {
    const GlyphImage image = font.Rasterise(letter, static_cast<float>(size), outline);
    const glm::ivec2 padded = glm::ivec2(image.width, image.height) + 2 * kGutter;
    if (image.coverage.empty() || std::max(padded.x, padded.y) > kPageSize) return {};

    const glm::ivec2 corner = Reserve(padded);
    Bitmap& page = _pages.back().Edit();
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) page.At(corner.x + kGutter + x, corner.y + kGutter + y).a = *coverage++;
    }
    return {.texture = &_pages.back(),
            .topLeft = Vec2(image.left - kGutter, image.top + kGutter),
            .size = Vec2(padded),
            .uv = {Vec2(corner) / float{kPageSize}, Vec2(corner + padded) / float{kPageSize}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > kPageSize) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > kPageSize) {
        _pages.emplace_back(Bitmap(kPageSize, kPageSize, kClearWhite));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}
