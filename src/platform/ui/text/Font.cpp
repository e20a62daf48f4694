#include "platform/ui/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace platform {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    constexpr float kStepsPerPixel = 64;
    return std::lround(pixels * kStepsPerPixel);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphImage Copy(const FT_BitmapGlyphRec& glyph) {
    GlyphImage image;
    image.width = static_cast<int>(glyph.bitmap.width);
    image.height = static_cast<int>(glyph.bitmap.rows);
    image.left = glyph.left;
    image.top = glyph.top;
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

}

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    /// Zero for a letter that cannot be loaded.
    FT_Glyph_Metrics Measure(char32_t letter) const {
        return FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(const std::filesystem::path& file, float extraWeight)
    : _face(std::make_unique<Face>()), _extraWeight(extraWeight) {
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) != 0) {
        throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
    _capitalHeight = _face->ToEms(_face->Measure(U'H').horiBearingY) + extraWeight;
}

Font::~Font() = default;

bool Font::Has(char32_t letter) const { return FT_Get_Char_Index(_face->face, letter) != 0; }

float Font::Advance(char32_t letter) const {
    const auto [known, isNew] = _advances.try_emplace(letter);
    if (isNew) known->second = _face->ToEms(_face->Measure(letter).horiAdvance) + _extraWeight / 2;
    return known->second;
}

GlyphImage Font::Rasterise(char32_t letter, float size, float outline) const {
    FT_Face face = _face->face;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0) return {};
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Embolden(&face->glyph->outline, ToFixed(_extraWeight * size));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0) Grow(_face->library, glyph, outline);

    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        image = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return image;
}

}
