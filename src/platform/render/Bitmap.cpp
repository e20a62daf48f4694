/*
 * Draws SVG text into a bitmap and writes bitmaps as PNG files, with SDL surfaces as the
 * go-between. Both ways rely on Pixel having the byte order of SDL's RGBA32 and on rows without
 * padding.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes in a row: 400 for a width of 100, at four bytes a pixel.
int Pitch(const Bitmap& bitmap) { return bitmap.width * static_cast<int>(sizeof(Pixel)); }

}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A stream that could not be opened gives a null surface, so one check below covers both
    // failures. The loader does not close the stream, which is why that is done here.
    const SdlSurface surface(stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr, SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!surface || surface->w == 0 || surface->h == 0) throw std::runtime_error("not an SVG drawing with a size");

    Bitmap bitmap(surface->w, surface->h);
    // The surface has its own format and may pad its rows, so its pitch is passed apart from the
    // bitmap's.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), Pitch(bitmap));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixels without copying or freeing them. SDL asks for a mutable
    // pointer, hence the cast.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                Pitch(*this), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

}
