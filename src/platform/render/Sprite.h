#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"
#include "platform/render/Bitmap.h"

namespace platform {

class Template;

/// How the picture of a model is taken.
struct Portrait {
    static void Describe(Schema<Portrait>& schema);

    const Template* model = nullptr;
    Vec2 size{256};
    float yaw = 30;    // degrees round from the model's front
    float pitch = 15;  // degrees above it
    float zoom = 1;    // at 1 the model just fits; closer in, the picture keeps to its top
    /// Given an eye, the picture is a view from there, under the model's own sky, instead of a cut-out.
    std::optional<Vec3> eye;
    Vec3 target{0};
    float fieldOfView = 50;
};

/// A picture for the screen or the world: an SVG file, or, written in place, a portrait of a template.
/// The renderer makes its pixels when it is first drawn, for the size needed.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kExtension = ".svg";
    void LoadFile(const std::filesystem::path& file, Content& content);

    /// Its file's name, or its model's.
    std::string Name() const;
    /// In its own pixels.
    Vec2 Size() const { return _size; }
    /// The margins that nine-slicing does not stretch, in its own pixels: left, bottom, right, top.
    /// A drawing gives one number or these four in its `data-border` attribute.
    Vec4 Border() const { return _border; }

    const std::optional<Portrait>& GetPortrait() const { return _portrait; }
    /// Of a drawing.
    Bitmap Rasterise(glm::ivec2 pixels) const { return Bitmap::FromSvg(_svg, pixels.x, pixels.y); }

private:
    friend void Read(const Node& node, Sprite& sprite, const Reading& reading);

    std::string _svg;
    std::optional<Portrait> _portrait;
    Vec2 _size{1};
    Vec4 _border{0};
};

}
