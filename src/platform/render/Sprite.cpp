/*
 * Fills a sprite from one of two sources: an SVG file, whose text is kept for rasterising later,
 * or a recipe node, read as a portrait. Both set the size, but only a file sets the border, so a
 * portrait keeps margins of zero.
 */
#include "platform/render/Sprite.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/scene/Template.h"

namespace platform {
namespace {

constexpr int kLargestPortrait = 1024;  // pixels

Vec4 BorderOf(const std::string& svg) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const std::size_t start = svg.find(kAttribute);
    if (start == std::string::npos) return Vec4(0);

    std::istringstream text(svg.substr(start + kAttribute.size()));
    // Reading stops at the first thing that is not a number, normally the closing quote, so the
    // drawing after it does no harm. White space parts the numbers: `4 8 4 8` gives four margins.
    const std::vector<float> margins{std::istream_iterator<float>(text), {}};
    if (margins.size() == 1) return Vec4(margins[0]);
    if (margins.size() == 4) return {margins[0], margins[1], margins[2], margins[3]};
    throw std::runtime_error("data-border takes one number, or four: left, bottom, right, top");
}

}

void Portrait::Describe(Schema<Portrait>& schema) {
    schema.Field("model", &Portrait::model).Required();
    schema.Field("size", &Portrait::size).AtLeast(1).AtMost(kLargestPortrait);
    schema.Field("yaw", &Portrait::yaw);
    schema.Field("pitch", &Portrait::pitch);
    schema.Field("zoom", &Portrait::zoom).Above(0);
    schema.Field("eye", &Portrait::eye);
    schema.Field("target", &Portrait::target);
    schema.Field("fieldOfView", &Portrait::fieldOfView).AtLeast(1).AtMost(170);
}

void Sprite::LoadFile(const std::filesystem::path& file, Content&) {
    std::ifstream stream(file);
    _svg.assign(std::istreambuf_iterator<char>(stream), {});
    // This bitmap serves only to learn the drawing's natural size. Its pixels are dropped, and
    // Rasterise works from the kept text.
    const Bitmap natural = Bitmap::FromSvg(_svg);
    _size = Vec2(natural.width, natural.height);
    _border = BorderOf(_svg);
}

std::string Sprite::Name() const { return _portrait ? _portrait->model->Name() : Asset::Name(); }

void Read(const Node& node, Sprite& sprite, const Reading& reading) {
    sprite._portrait = ReadAs<Portrait>(node, reading);
    sprite._size = sprite._portrait->size;
}

}
