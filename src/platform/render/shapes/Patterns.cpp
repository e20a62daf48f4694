/*
 * Paints three kinds of bitmap, pixel by pixel. AppendTile walks the pixel centres of a square,
 * hands each to a paint function as a point of the unit square, and adds the result below what the
 * bitmap already holds. For the pattern atlas, Tint gives a colour factor around 1 and Patches a
 * slower one for alpha, and both are halved before they are stored. PatternTiles and CloudTile
 * start their painting on the first call and then share one result, while PaintGlow paints anew in
 * the caller's thread.
 */
#include "platform/render/shapes/Patterns.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shapes/Noise.h"

namespace platform {
namespace {

constexpr int kTilePixels = 256;
constexpr int kGlowPixels = 64;

using glm::smoothstep;

/// From -1 to 1.
float Signed(float noise) { return noise * 2 - 1; }

// Clamping comes first, as a value beyond 0..1 would not fit a byte. Adding a half rounds to the
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
Pixel ToPixel(Vec4 value) {
    const glm::u8vec4 bytes(glm::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// The width is also the tile's height, so a bitmap begins at height 0 and grows by whole squares.
template <class Paint>
void AppendTile(Bitmap& bitmap, Paint paint) {
    for (int y = 0; y < bitmap.width; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels.push_back(ToPixel(paint((Vec2(x, y) + 0.5F) / static_cast<float>(bitmap.width))));
    bitmap.height += bitmap.width;
}

/// A block in courses, each course shifted against the last.
struct Block {
    Vec2 inside;   ///< 0..1 across the block.
    float toEdge;  ///< In tiles.
    float tone;    ///< -1..1, the block's own.
};

// `count` is blocks per course, then courses. The column is taken modulo `count.x` so that a block
// cut by the tile's side keeps one tone: with bricks at (0.9, 0.25), x is 2.7 + 0.5 = 3.2, column
// 3 % 3 = 0, the same as at (0, 0.25).
Block BlockAt(Vec2 point, glm::ivec2 count, float shift) {
    Vec2 scaled = point * Vec2(count);
    scaled.x += std::floor(scaled.y) * shift;
    const Vec2 inside = glm::fract(scaled);
    const Vec2 toEdges = glm::min(inside, 1.0F - inside) / Vec2(count);
    const float tone = noise::OfCell(static_cast<int>(scaled.x) % count.x, static_cast<int>(scaled.y), 5);
    return {inside, std::min(toEdges.x, toEdges.y), Signed(tone)};
}

// Full up to 0.4 of the width and gone at 1.4: a width of 0.01 fades between 0.004 and 0.014.
float Joint(float toEdge, float width) { return 1 - smoothstep(width * 0.4F, width * 1.4F, toEdge); }

Vec3 Grass(Vec2 point) {
    const noise::Scatter tuft = noise::Scattered(point, 22, 1);
    // Multiplying by 13 and keeping the fraction draws a second number from the patch's value, so
    // lean does not simply follow brightness.
    const float lean = Signed(glm::fract(tuft.value * 13));
    const Vec2 along = glm::normalize(Vec2(lean, 1 - std::abs(lean)));
    // Distance across the blade counts 2.4 times, which makes it a long ellipse: it ends 0.42
    // cells from the seed lengthwise, but 0.175 sideways.
    const Vec2 own(glm::dot(tuft.offset, along), 2.4F * glm::dot(tuft.offset, Vec2(-along.y, along.x)));
    const float blade = (1 - smoothstep(0.26F, 0.42F, glm::length(own))) * Signed(tuft.value);
    return 1.0F + Vec3(1.4F, 1, 0.7F) * (0.075F * blade + 0.04F * Signed(noise::Layered(point, 5, 3, 2)));
}

Vec3 Sand(Vec2 point) {
    const noise::Scatter pebble = noise::Scattered(point, 16, 3);
    const float speck = (1 - smoothstep(0.08F, 0.17F, pebble.nearest)) * Signed(pebble.value);
    return Vec3(1 + 0.11F * speck + 0.035F * Signed(noise::Layered(point, 6, 4, 4)));
}

Vec3 Rock(Vec2 point) {
    const noise::Scatter slab = noise::Scattered(point, 4, 6);
    // The two distances are equal on the border between patches, so a joint on their difference
    // draws the cracks. Water and Cobbles find their lines in the same way.
    return Vec3(1 + 0.05F * Signed(slab.value) + 0.05F * Signed(noise::Layered(point, 8, 3, 7)) -
                0.1F * Joint(slab.secondNearest - slab.nearest, 0.04F));
}

Vec3 Water(Vec2 point) {
    const Vec2 sway(noise::Smooth(point, {7, 7}, 8), noise::Smooth(point, {7, 7}, 9));
    const noise::Scatter ripple = noise::Scattered(point + 0.09F * sway, 4, 10);
    return 0.98F + Vec3(0.4F, 0.16F, 0.08F) * Joint(ripple.secondNearest - ripple.nearest, 0.09F);
}

Vec3 Planks(Vec2 point) {
    const Block plank = BlockAt(point, {1, 6}, 1.0F / 3);
    // The plank's tone shifts the noise sideways, so the grain does not run on from one plank into
    // the next.
    const float grain = Signed(noise::Smooth(point + Vec2(plank.tone, 0), {4, 84}, 11));
    return Vec3(1.01F + 0.055F * plank.tone + 0.035F * grain - 0.27F * Joint(plank.toEdge, 0.006F));
}

Vec3 Bricks(Vec2 point) {
    const Block brick = BlockAt(point, {3, 6}, 0.5F);
    // The second smoothstep has its edges reversed and so falls: the block gains 0.06 towards y =
    // 1 and loses 0.06 towards y = 0.
    const float lit = 0.06F * (smoothstep(0.78F, 0.92F, brick.inside.y) - smoothstep(0.24F, 0.08F, brick.inside.y));
    return Vec3(glm::mix(1.02F + 0.065F * brick.tone + lit, 0.8F, Joint(brick.toEdge, 0.009F)));
}

Vec3 Tiles(Vec2 point) {
    const Block tile = BlockAt(point, {2, 2}, 0);
    return Vec3(1.01F + 0.03F * tile.tone - 0.17F * Joint(tile.toEdge, 0.008F));
}

Vec3 Shingles(Vec2 point) {
    const Block shingle = BlockAt(point, {5, 5}, 0.5F);
    const float across = Signed(shingle.inside.x);
    // The lip is half an ellipse. At `across` 0.6 it lies at 0.45 * (1 - 0.8) = 0.09, and below
    // that the shingle is dark.
    const float aboveLip = shingle.inside.y - 0.45F * (1 - std::sqrt(1 - across * across));
    const float face = 1.08F + 0.045F * shingle.tone - 0.17F * shingle.inside.y;
    return Vec3(glm::mix(0.78F, face, smoothstep(0.0F, 0.1F, aboveLip)));
}

Vec3 Cobbles(Vec2 point) {
    const noise::Scatter stone = noise::Scattered(point, 4, 12);
    const float face = 1.05F + 0.055F * Signed(stone.value) - 0.1F * stone.nearest * stone.nearest;
    return Vec3(glm::mix(face, 0.82F, Joint(stone.secondNearest - stone.nearest, 0.09F)));
}

Vec3 Tint(Pattern pattern, Vec2 point) {
    switch (pattern) {
        case Pattern::Grass: return Grass(point);
        case Pattern::Sand: return Sand(point);
        case Pattern::Rock: return Rock(point);
        case Pattern::Water: return Water(point);
        case Pattern::Planks: return Planks(point);
        case Pattern::Bricks: return Bricks(point);
        case Pattern::Tiles: return Tiles(point);
        case Pattern::Shingles: return Shingles(point);
        case Pattern::Cobbles: return Cobbles(point);
        case Pattern::Checks: return Vec3((point.x < 0.5F) == (point.y < 0.5F) ? 1.04F : 0.92F);
        case Pattern::Stripes: return Vec3(point.x < 0.5F ? 1.04F : 0.92F);
        case Pattern::None: break;
    }
    return Vec3(1);
}

float Patches(Pattern pattern, Vec2 point) {
    if (!IsNatural(pattern)) return 1;
    const float field = noise::Layered(point, 5, 3, 13);
    // Two soft steps make three levels, -1, 0 and 1: a field of 0.5 is past the first step only
    // and gives 0.
    const float steps = smoothstep(0.39F, 0.42F, field) + smoothstep(0.57F, 0.6F, field) - 1;
    return 1 + (pattern == Pattern::Grass ? 1.0F : 0.4F) * (0.022F * steps + 0.07F * Signed(field));
}

Bitmap PaintPatterns() {
    Bitmap bitmap(kTilePixels, 0);
    // The loop includes None, whose plain tile is the last. Halving leaves room for factors up to
    // 2.
    for (int index = 0; index <= static_cast<int>(Pattern::None); ++index) {
        const auto pattern = static_cast<Pattern>(index);
        AppendTile(bitmap, [&](Vec2 point) { return Vec4(Tint(pattern, point), Patches(pattern, point)) / 2.0F; });
    }
    return bitmap;
}

Bitmap PaintClouds() {
    Bitmap bitmap(2 * kTilePixels, 0);
    AppendTile(bitmap, [](Vec2 point) {
        const auto puffs = [&](int cells) {
            // The cell count serves as the seed too, so the two sizes of puff are scattered
            // differently.
            const float distance = noise::Scattered(point, cells, cells).nearest;
            return 0.2F - distance * distance;
        };
        return Vec4(noise::Layered(point, 6, 2, 21) + 0.2F * puffs(19) + 0.085F * puffs(43));
    });
    return bitmap;
}

}

const std::shared_future<Bitmap>& PatternTiles() {
    // The static is set up once even if threads call together. The call itself does not wait for
    // the painting; get() on the future does.
    static const auto tiles = std::async(std::launch::async, PaintPatterns).share();
    return tiles;
}

const std::shared_future<Bitmap>& CloudTile() {
    static const auto tile = std::async(std::launch::async, PaintClouds).share();
    return tile;
}

Bitmap PaintGlow() {
    Bitmap bitmap(kGlowPixels, 0);
    // Alpha reaches 0 at 0.49, just inside the tile's edge at 0.5, so the dot is not cut off.
    AppendTile(bitmap, [](Vec2 point) { return Vec4(1, 1, 1, smoothstep(0.49F, 0.08F, glm::length(point - 0.5F))); });
    return bitmap;
}

}
