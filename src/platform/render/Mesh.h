#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Read.h"
#include "platform/core/Bounds.h"
#include "platform/render/shapes/Primitive.h"

namespace platform {

/// Coloured primitives that move as one: a bone, a tree, a house. Written as a list with one shape a line,
/// which a file of its own holds under `shapes`.
class Mesh final : public Asset {
public:
    std::span<const Primitive> Primitives() const { return _primitives; }
    const Bounds& LocalBounds() const { return _bounds; }
    bool HasPatterns() const { return _hasPatterns; }
    bool IsAllGlow() const { return _isAllGlow; }
    bool HasSeeThroughParts() const { return _hasSeeThroughParts; }
    /// The same for meshes that look the same, wherever they were written, so that they are drawn together.
    std::size_t Fingerprint() const { return _fingerprint; }
    /// The corners of the box that each of its primitives fills, turned and placed with it: all that it draws lies
    /// within their boxes.
    std::span<const Vec3> Corners() const { return _corners; }
    /// Some points of what it draws, whose hull fits it to within a thousandth of its size. Found when first asked
    /// for.
    const std::vector<Vec3>& Extremes() const;

private:
    friend void Read(const Node& node, Mesh& mesh, const Reading& reading);
    void Add(const Primitive& primitive);

    std::vector<Primitive> _primitives;
    std::vector<Vec3> _corners;
    Bounds _bounds;
    bool _hasPatterns = false;
    bool _isAllGlow = true;
    bool _hasSeeThroughParts = false;
    std::size_t _fingerprint = 0;
    mutable std::optional<std::vector<Vec3>> _extremes;
};

}
