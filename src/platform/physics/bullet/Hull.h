#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/bullet/Part.h"
#include "platform/scene/Layer.h"

namespace platform::bullet {

/// An actor's solid colliders as one Bullet shape about its centre of mass, along its object's axes.
class Hull {
public:
    /// Follows the colliders of an object that stands at `placed`. Returns whether anything changed.
    /// A collider without a usable placement stays as it was.
    bool Fit(std::span<Collider* const> colliders, const Transform& placed, std::optional<Vec3> centerOfMass);

    /// With poses measured from the object's pivot.
    const std::vector<Part>& Parts() const { return _parts; }
    /// From the object's pivot to the centre of mass, in world units.
    Vec3 MassOffset() const { return _massOffset; }
    LayerMask Layers() const { return _layers; }

    btCollisionShape& Shape();
    /// The shape of the colliders that bear its mass, from which its turning is found.
    btCollisionShape& WeightedShape();
    /// The shape of its weightless colliders, or of them all if it has none.
    btCollisionShape& WeightlessShape();
    /// The part that a contact point's index stands for.
    const Part& PartAt(int index) const;
    /// The radius of a ball that fits inside it.
    float InnerRadius();

private:
    void Assemble();
    /// Those of the parts that are weighted, or not, as one shape.
    void AssembleShare(bool weighted, std::unique_ptr<btCompoundShape>& compound, btConvexShape*& bare);
    static bool IsWeighted(const Part& part);
    /// A lone part that stands so is used bare, which is faster and is what continuous detection needs.
    bool IsBare(const Part& part) const;
    bool IsAllWeighted() const;

    std::vector<Part> _parts;
    Vec3 _massOffset{0};
    LayerMask _layers;
    bool _isCompound = false;
    std::unique_ptr<btCompoundShape> _compound;  // kept once made: Bullet's pairs watch its revision number
    std::unique_ptr<btCompoundShape> _weighted;  // made only when some part is weightless
    btConvexShape* _bareWeighted = nullptr;      // the one weighted part, when it would be used bare
    std::unique_ptr<btCompoundShape> _weightless;
    btConvexShape* _bareWeightless = nullptr;
    btEmptyShape _nothing;
};

}
