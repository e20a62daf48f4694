#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

/// The coverage of one letter, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// One typeface. Its measures are in ems and unhinted, so a text breaks at the same words on every screen.
class Font {
public:
    /// `extraWeight` thickens every stroke, in ems. Throws if the file holds no typeface.
    Font(const std::filesystem::path& file, float extraWeight);
    ~Font();

    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    float CapitalHeight() const { return _capitalHeight; }

    /// The letter at `size` pixels to the em, grown by `outline` pixels all round.
    GlyphImage Rasterise(char32_t letter, float size, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _extraWeight;
    float _capitalHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

}
