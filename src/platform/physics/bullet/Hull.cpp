/*
 * Builds an actor's collision shape from its colliders and keeps it current. Fit turns the
 * colliders into parts measured from the object's pivot, compares them with the stored ones, and
 * calls Assemble when a part or the centre of mass has changed. The compounds hold raw pointers to
 * shapes that the parts own, so Assemble must run before a changed hull is read. The shape getters
 * then choose between a compound, a lone part's own shape and the empty shape.
 */
#include "platform/physics/bullet/Hull.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/Conversions.h"

namespace platform::bullet {
namespace {

/// Parts are measured through world space, so they waver by rounding.
constexpr float kSlack = 1e-3F;

// Comparing shapes by pointer covers size too, because Part::Of makes a new shape when the scale
// changes.
bool IsSame(const Part& a, const Part& b) {
    return a.shape == b.shape && a.isWeightless == b.isWeightless && IsNear(a.pose.position, b.pose.position, kSlack) &&
           IsNear(a.pose.rotation, b.pose.rotation, kSlack);
}

/// The middle of the parts that bear the mass, or of them all if none does.
Vec3 MiddleOf(const std::vector<Part>& parts) {
    Vec3 sum(0);
    int count = 0;
    // The second pass runs only if the first counted nothing, so it too starts from zero. Weighted
    // parts at x = 0 and 2 beside a weightless one at 10 give 1; were all three weightless, they
    // would give 4.
    for (const bool anyPart : {false, true}) {
        for (const Part& part : parts) {
            if (!anyPart && part.isWeightless) continue;
            sum += part.pose.position;
            ++count;
        }
        if (count > 0) break;
    }
    return count == 0 ? sum : sum / static_cast<float>(count);
}

}

bool Hull::Fit(std::span<Collider* const> colliders, const Transform& placed, std::optional<Vec3> centerOfMass) {
    const Quat toLocal = glm::conjugate(placed.rotation);
    bool hasChanged = false;
    size_t count = 0;
    _layers = {};
    for (Collider* collider : colliders) {
        if (collider->IsTrigger()) continue;
        std::optional<Part> part = Part::Of(*collider);
        if (part) {
            // Scale is not divided out, so offsets along the object's axes stay in world units.
            part->pose = {toLocal * (part->pose.position - placed.position), toLocal * part->pose.rotation};
        } else if (count < _parts.size() && _parts[count].collider == collider) {
            part = _parts[count];
        } else {
            continue;
        }
        _layers = _layers.With(collider->Object().GetLayer());
        // A part within the slack keeps its stored pose, so rounding alone does not shift the
        // middle, which is compared exactly below.
        if (count == _parts.size() || !IsSame(_parts[count], *part)) {
            _parts.resize(std::max(_parts.size(), count + 1));
            _parts[count] = std::move(*part);
            hasChanged = true;
        }
        ++count;
    }
    // Stored parts past the count have lost their colliders: three stored and two found leaves 2
    // against 3.
    hasChanged = hasChanged || count != _parts.size();
    _parts.resize(count);

    const Vec3 massOffset = centerOfMass ? *centerOfMass * placed.scale : MiddleOf(_parts);
    if (!hasChanged && massOffset == _massOffset) return false;
    _massOffset = massOffset;
    Assemble();
    return true;
}

btCollisionShape& Hull::Shape() {
    // Tested first, as an empty hull also counts as compound, though no compound may have been
    // made.
    if (_parts.empty()) return _nothing;
    if (_isCompound) return *_compound;
    return *_parts.front().shape;
}

btCollisionShape& Hull::WeightedShape() {
    // While all parts bear mass, AssembleShare leaves this compound as it was, so its old children
    // must not be reached.
    if (IsAllWeighted() || !_weighted || _weighted->getNumChildShapes() == 0) return Shape();
    if (_bareWeighted != nullptr) return *_bareWeighted;
    return *_weighted;
}

btCollisionShape& Hull::WeightlessShape() {
    if (IsAllWeighted() || !_weightless || _weightless->getNumChildShapes() == 0) return Shape();
    if (_bareWeightless != nullptr) return *_bareWeightless;
    return *_weightless;
}

bool Hull::IsBare(const Part& part) const {
    // Exact equality works here: with no centre of mass given, MiddleOf returns a lone part's
    // position unchanged.
    return part.pose.position == _massOffset && IsNear(part.pose.rotation, kNoRotation, kSlack);
}

bool Hull::IsWeighted(const Part& part) { return !part.isWeightless; }

bool Hull::IsAllWeighted() const { return std::ranges::all_of(_parts, IsWeighted); }

// Children are added in the order of the parts, so their indices agree. Any other index, or a bare
// shape, yields the first part, so the hull must not be empty.
const Part& Hull::PartAt(int index) const {
    return _isCompound && index >= 0 && std::cmp_less(index, _parts.size()) ? _parts[static_cast<size_t>(index)]
                                                                            : _parts.front();
}

float Hull::InnerRadius() {
    btVector3 min;
    btVector3 max;
    WeightedShape().getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size[size.minAxis()] / 2;
}

void Hull::AssembleShare(bool weighted, std::unique_ptr<btCompoundShape>& compound, btConvexShape*& bare) {
    bare = nullptr;
    if (IsAllWeighted()) return;
    const auto isShared = [&](const Part& part) { return IsWeighted(part) == weighted; };
    if (!compound) compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    // Removing by index leaves the old bounds and adding only widens them, so they are reset while
    // the compound is empty.
    compound->recalculateLocalAabb();
    for (const Part& part : _parts) {
        if (isShared(part))
            compound->addChildShape(ToBullet(Pose{part.pose.position - _massOffset, part.pose.rotation}),
                                    part.shape.get());
    }
    const auto first = std::ranges::find_if(_parts, isShared);
    // The search may have found nothing, so its result is dereferenced only once a single child is
    // known to exist.
    if (compound->getNumChildShapes() == 1 && IsBare(*first)) bare = first->shape.get();
}

void Hull::Assemble() {
    AssembleShare(true, _weighted, _bareWeighted);
    AssembleShare(false, _weightless, _bareWeightless);
    _isCompound = _parts.size() != 1 || !IsBare(_parts.front());
    if (!_isCompound || _parts.empty()) return;
    if (!_compound) _compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    while (_compound->getNumChildShapes() > 0) _compound->removeChildShapeByIndex(_compound->getNumChildShapes() - 1);
    _compound->recalculateLocalAabb();
    for (const Part& part : _parts) {
        // Bullet turns a body about its shape's origin, so the centre of mass is shifted there.
        _compound->addChildShape(ToBullet(Pose{part.pose.position - _massOffset, part.pose.rotation}),
                                 part.shape.get());
    }
}

}
