#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/DebugLines.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameCost.h"
#include "platform/render/Texture.h"

namespace platform {

class Camera;
class Device;
class Sky;
class Sprite;
class Visual;
class World;
struct Scenery;
struct View;
namespace gl {
class Compositor;
struct Shot;
}

/// Draws a world as its cameras see it. It opens no graphics context until it is asked for a picture.
class Renderer {
public:
    /// How many new portraits a picture waits for. A whole catalogue of them would make the window stall.
    enum class Portraits { All, AFew };

    Renderer(World& world, Device& device);
    ~Renderer();

    /// Once a frame, drawn or not, before destruction.
    void Update();
    /// Before the overlay is filled. A missing display throws here, once, and not in each widget that wants a portrait.
    void BeginPicture(Portraits portraits);
    /// Draws to the window, with `overlay` on top. The caller presents it.
    void Draw(const DrawList& overlay);
    /// The picture at the screen's size and in the best quality, whatever it takes.
    Bitmap Capture(const DrawList& overlay);
    const FrameCost& LastCost() const { return _lastCost; }

    /// The sprite's pixels, crisp at the size that all of it would have on the screen. They are kept for good.
    /// A portrait that must wait for a later picture is clear meanwhile, unless it was taken at another size.
    const Texture& TextureOf(const Sprite& sprite, Vec2 pixelsOnScreen);

    DebugLines& Debug() { return _debugLines; }
    /// Apart from the world's, so that what is only for show cannot change how a fight goes.
    Random& EffectRandom() { return _effectRandom; }

private:
    friend class Camera;
    friend class Sky;
    friend class Visual;

    void Add(Visual& visual);
    void Remove(Visual& visual);

    gl::Compositor& Graphics();
    gl::Shot SetUpShot();
    void FindTextures(Scenery& scenery, const View& view, float pictureHeight);
    const Texture& StandInFor(const Sprite& sprite) const;
    Bitmap TakePortrait(const Sprite& sprite, glm::ivec2 pixels);

    World& _world;
    Device& _device;
    std::vector<Visual*> _visuals;
    std::vector<Camera*> _cameras;  // in the order in which they were enabled, like the skies
    std::vector<const Sky*> _skies;
    DebugLines _debugLines;
    Random _effectRandom{1};
    std::map<std::pair<const Sprite*, int>, Texture> _spriteTextures;  // by sprite and step of size
    Texture _clear{Bitmap(1, 1)};
    std::optional<int> _portraitsLeft;  // for this picture, if it has a limit
    std::unique_ptr<gl::Compositor> _graphics;
    FrameCost _lastCost;
};

}
