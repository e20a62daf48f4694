#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "platform/core/Bounds.h"
#include "platform/render/Texture.h"

namespace platform {

class Font;

/// Letters, rasterised on first use at the size they are seen at, and packed into a few white textures.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* texture = nullptr;  ///< None for a blank.
        Vec2 topLeft{};                    ///< Pixels from the pen.
        Vec2 size{};
        Rect uv;
    };

    /// `size` and `outline` are in pixels.
    const Glyph& Find(const Font& font, char32_t letter, int size, float outline);

    /// Starts afresh once it has filled up with sizes that earlier screens used. Call between frames only.
    void Trim();

private:
    using Key = std::tuple<const Font*, char32_t, int, float>;

    Glyph Add(const Font& font, char32_t letter, int size, float outline);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, Glyph> _glyphs;
    std::deque<Texture> _pages;
    glm::ivec2 _cursor{};
    int _shelfHeight = 0;
};

}
