#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

/// An sRGB colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Without a size, the drawing's own is used. Throws if the text is no SVG drawing.
    static Bitmap FromSvg(std::string_view svg, int width = 0, int height = 0);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Makes the file's folder if need be. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}
