/*
 * Gathers cameras, visuals, sky and sprite textures into a shot, which the compositor paints to
 * the window or into a bitmap. Sprite textures are made on first need and kept by sprite and size
 * step. Portraits are photographed with the same compositor, and this can happen while a shot is
 * still being set up. BeginPicture sets the allowance of new portraits, which the overlay's
 * sprites and the scenery's cards then share until it is called again.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Sitting.h"
#include "platform/render/Sky.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"
#include "platform/render/gl/Compositor.h"
#include "platform/render/shapes/Patterns.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// Sprites are made in doubling sizes, so that one that grows or pulses is not made anew in every frame.
// The longer side is 2 to the power of the step.
constexpr int kSmallestStep = 5;
// Portraits start at 256 pixels, so all the smaller sizes share one picture.
constexpr int kSmallestPortraitStep = 8;
constexpr int kLargestStep = 10;
constexpr int kFewPortraits = 2;
constexpr float kFewestCardPixels = 128;
constexpr float kMostCardPixels = 512;

}

Renderer::Renderer(World& world, Device& device) : _world(world), _device(device), _debugLines(world.Time()) {}

Renderer::~Renderer() {
    // The compositor is destroyed after this body, and thus with its context current. If no
    // picture was asked for, the device is left alone.
    if (_graphics) _device.MakeContextCurrent();
}

void Renderer::Update() {
    _debugLines.DropExpired();
    if (_debugLines.Shown) _world.Broadcast([](Component& component) { component.OnDrawDebug(); });
}

void Renderer::BeginPicture(Portraits portraits) {
    Graphics();
    // No value means no limit, while 0 means that the allowance is used up.
    _portraitsLeft = portraits == Portraits::AFew ? std::optional(kFewPortraits) : std::nullopt;
}

void Renderer::Draw(const DrawList& overlay) {
    const gl::Shot shot = SetUpShot();
    gl::Compositor& graphics = Graphics();
    _lastCost = graphics.Show(shot, overlay, _device.Viewport());
}

Bitmap Renderer::Capture(const DrawList& overlay) {
    const gl::Shot shot = SetUpShot();
    Bitmap picture;
    _lastCost = Graphics().Capture(shot, overlay, picture);
    return picture;
}

const Texture& Renderer::TextureOf(const Sprite& sprite, Vec2 pixelsOnScreen) {
    // The longer side counts as 1. A sprite of 200 by 100 shown at 300 by 150 has the shape 1 by
    // 0.5 and needs 300 either way; that rounds up to step 9, a texture of 512 by 256.
    const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
    const Vec2 needed = glm::abs(pixelsOnScreen) / shape;
    const int step = std::clamp(static_cast<int>(std::ceil(std::log2(std::max({1.0F, needed.x, needed.y})))),
                                sprite.GetPortrait() ? kSmallestPortraitStep : kSmallestStep, kLargestStep);
    if (const auto known = _spriteTextures.find({&sprite, step}); known != _spriteTextures.end()) return known->second;
    // Reached only when this size is not yet known, so pictures already taken cost nothing from
    // the allowance.
    if (sprite.GetPortrait() && _portraitsLeft) {
        if (*_portraitsLeft == 0) return StandInFor(sprite);
        --*_portraitsLeft;
    }

    const glm::ivec2 pixels(glm::max(glm::round(shape * std::ldexp(1.0F, step)), 1.0F));
    Bitmap bitmap = sprite.GetPortrait() ? TakePortrait(sprite, pixels) : sprite.Rasterise(pixels);
    // A map does not move its entries when others are added, so references handed out earlier, and
    // the pointers in cards, stay valid.
    return _spriteTextures.emplace(std::pair(&sprite, step), std::move(bitmap)).first->second;
}

const Texture& Renderer::StandInFor(const Sprite& sprite) const {
    // Keys sort by sprite and then by step, so this finds the sprite's smallest texture, or an
    // entry of another sprite if it has none.
    const auto other = _spriteTextures.lower_bound({&sprite, 0});
    return other != _spriteTextures.end() && other->first.first == &sprite ? other->second : _clear;
}

void Renderer::Add(Visual& visual) {
    visual._slot = _visuals.size();
    _visuals.push_back(&visual);
}

void Renderer::Remove(Visual& visual) {
    // The last visual fills the gap, which takes the same time however many there are but does not
    // keep their order. Its slot must change with it, or its own removal would take out another.
    // Removing the last one works too.
    _visuals.back()->_slot = visual._slot;
    _visuals[visual._slot] = _visuals.back();
    _visuals.pop_back();
}

gl::Compositor& Renderer::Graphics() {
    // These are painted while the window opens.
    PatternTiles();
    CloudTile();
    _device.MakeContextCurrent();
    if (!_graphics) _graphics = std::make_unique<gl::Compositor>();
    return *_graphics;
}

gl::Shot Renderer::SetUpShot() {
    gl::Shot shot;
    shot.screenSize = _device.ScreenSize();
    const Camera* base = nullptr;
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture) shot.textureViews.emplace_back(camera->targetTexture.get(), camera->GetView());
        // At equal depth the camera enabled later wins.
        if (camera->IsBase() && (!base || camera->depth >= base->depth)) base = camera;
    }
    // Without a base camera the scenery stays empty, and only the screen size and texture views
    // are filled in.
    if (!base) return shot;

    shot.view = base->GetView();
    for (const Ref<Camera>& camera : base->stack)
        if (camera && camera->IsRunning() && camera->cullingMask != LayerMask())
            shot.overlays.push_back(camera->GetView());

    if (!_skies.empty()) shot.scenery.daylight = *_skies.back();
    shot.scenery.time = static_cast<float>(_world.Time().Now());
    shot.scenery.solids.reserve(_visuals.size());
    for (const Visual* visual : _visuals) visual->AddTo(shot.scenery);
    _debugLines.AddTo(shot.scenery, shot.view->eye);
    // Follows everything that adds cards, since it fills in their textures.
    FindTextures(shot.scenery, *shot.view, shot.screenSize.y);
    return shot;
}

void Renderer::FindTextures(Scenery& scenery, const View& view, float pictureHeight) {
    // With a picture 1440 high and a half extent of 0.5, this is 1440: a card one unit wide and
    // five away covers 288 pixels.
    const float pixelsAtOneUnit = pictureHeight / (2 * view.HalfExtent().y);
    for (Card& card : scenery.cards) {
        if (!card.sprite) continue;
        const float side = 2 * std::max(glm::length(card.right), glm::length(card.up));
        // The near plane as a lower limit keeps a card at the eye from dividing by zero.
        const float range = std::max(glm::distance(card.centre, view.eye), view.nearPlane);
        const float pixels = std::clamp(side / range * pixelsAtOneUnit, kFewestCardPixels, kMostCardPixels);
        const Vec2 size = card.sprite->Size();
        // One pixel less, so that rounding cannot lift an exact 512 to the next step.
        card.texture = &TextureOf(*card.sprite, size / std::max(size.x, size.y) * (pixels - 1));
    }
}

Bitmap Renderer::TakePortrait(const Sprite& sprite, glm::ivec2 pixels) {
    Sitting sitting(*sprite.GetPortrait(), _world.GetContent());
    FindTextures(sitting.scenery, sitting.view, static_cast<float>(pixels.y));
    const bool hasSky = sprite.GetPortrait()->eye.has_value();
    return Graphics().Photograph(sitting.scenery, sitting.view, pixels,
                                 {.backdrop = hasSky ? gl::Painter::Backdrop::Sky : gl::Painter::Backdrop::Clear,
                                  .shadowRadius = sitting.shadowRadius});
}

}
