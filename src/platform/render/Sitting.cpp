/*
 * Poses a template straight from its recipes, without making objects, and sets up the view that
 * photographs it. Poser fills the scenery first. A portrait with an eye then uses that eye and the
 * model's own daylight; for one without, Frame fits the view to the points of the scenery, and
 * studio light replaces the daylight.
 */
#include "platform/render/Sitting.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/shapes/Geometry.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

constexpr float kStudioFieldOfView = 22;
constexpr float kStudioSunHeight = 40;
constexpr float kStudioSunAside = 35;  // degrees round from the camera
// Points at the edge end up about 1/1.08, or 93 percent, of the way out from the middle.
constexpr float kMargin = 1.08F;
constexpr int kFramingRounds = 4;

/// Collects what a template shows while it stands as written.
class Poser {
public:
    Poser(Scenery& scenery, Content& content) : _scenery(scenery), _reading{content} {}

    void Pose(const ObjectRecipe& root) {
        Visit(root, Transform());
        // Skins wait until the whole tree is visited, because a bone may come after the skin that
        // hangs on it.
        for (const auto& [fields, placed] : _skins) AddSkin(fields, placed);
    }

private:
    template <class T>
    bool Is(const ComponentRecipe& recipe) const {
        return recipe.type == &ComponentTypeOf(static_cast<T*>(nullptr));
    }

    void Visit(const ObjectRecipe& object, const Transform& parent) {
        const Transform placed = parent * object.placement;
        // Emplace keeps the first of several objects with the same name, a parent before its
        // children.
        _bones.emplace(object.name, placed);
        for (const ComponentRecipe& component : object.components)
            if (component.enabled) Add(component, placed);
        for (const ObjectRecipe& child : object.children)
            if (child.active) Visit(child, placed);
    }

    void Add(const ComponentRecipe& component, const Transform& placed) {
        if (Is<MeshRenderer>(component)) {
            // Serves only to read the fields and belongs to no object, so the placement comes from
            // the recipe. Following `shapes` below relies on that field being required.
            MeshRenderer mesh;
            Read(component.fields, mesh, _reading);
            _scenery.solids.emplace_back(*mesh.shapes, placed.Matrix(), Layer(), mesh.color).castsShadow =
                mesh.castShadows;
        } else if (Is<SpriteRenderer>(component)) {
            SpriteRenderer picture;
            Read(component.fields, picture, _reading);
            // A portrait inside a portrait could be its own.
            if (picture.sprite && !picture.sprite->GetPortrait()) _scenery.cards.push_back(picture.CardAt(placed));
        } else if (Is<Sky>(component)) {
            Sky sky;
            Read(component.fields, sky, _reading);
            _scenery.daylight = static_cast<const Daylight&>(sky);
        } else if (Is<SkinnedMeshRenderer>(component)) {
            _skins.emplace_back(component.fields, placed);
        }
    }

    void AddSkin(const Node& fields, const Transform& placed) {
        const auto skin = ReadAs<std::vector<const Mesh*>>(fields.At("skin"), _reading);
        const Node* boneList = fields.Find("bones");
        const auto paths =
            boneList ? ReadAs<std::vector<std::string>>(*boneList, _reading) : std::vector<std::string>();
        for (std::size_t piece = 0; piece < skin.size(); ++piece) {
            // Bones are found by the last name in their path: "Hips/Spine/Head" looks up "Head".
            // Without a slash, rfind's npos plus one wraps to 0 and the whole text is the name.
            const auto bone =
                piece < paths.size() ? _bones.find(paths[piece].substr(paths[piece].rfind('/') + 1)) : _bones.end();
            // A piece without a bone, or with one that is not found, stands where the skin's own
            // object does.
            const Transform& pose = bone != _bones.end() ? bone->second : placed;
            if (skin[piece]) _scenery.solids.emplace_back(*skin[piece], pose.Matrix(), Layer(), kWhite);
        }
    }

    Scenery& _scenery;
    Reading _reading;
    std::map<std::string, Transform> _bones;
    std::vector<std::pair<Node, Transform>> _skins;
};

/// Points all over what is shown. Boxes would leave round and slanting things small in the frame.
std::vector<Vec3> PointsOf(const Scenery& scenery) {
    std::vector<Vec3> points;
    for (const Solid& solid : scenery.solids) {
        const float tolerance = glm::length(solid.mesh->LocalBounds().Size()) / 200;
        for (const Geometry::Vertex& vertex : Geometry::Of(solid.mesh->Primitives(), tolerance).vertices)
            points.emplace_back(solid.toWorld * Vec4(vertex.position, 1));
    }
    for (const Card& card : scenery.cards)
        for (const Vec3 corner :
             {card.right + card.up, card.right - card.up, card.up - card.right, -card.right - card.up})
            points.push_back(card.centre + corner);
    return points;
}

/// Moves the eye, without turning it, until the points fill the picture. Returns how far it ends from their middle.
float Frame(View& view, const std::vector<Vec3>& points, float zoom) {
    Bounds whole;
    for (const Vec3 point : points) whole.Include(point);
    // The lower limit keeps the distance above zero when all the points coincide.
    const float radius = std::max(glm::length(whole.Size()) / 2, kSmallestScale);
    float distance = radius / view.HalfExtent().y;
    view.eye = whole.Center() - view.rotation * kForward * distance;

    // Perspective changes as the eye moves, so one step does not fit exactly; each round measures
    // again from the new place.
    for (int round = 0; round < kFramingRounds && !points.empty(); ++round) {
        Bounds seen;
        for (const Vec3 point : points) {
            // In the view's own axes, dividing by the depth puts each point on the plane one unit
            // ahead, where HalfExtent is measured.
            const Vec3 local = glm::conjugate(view.rotation) * (point - view.eye);
            seen.Include(local / local.z);
        }
        const Vec2 fill = Vec2(seen.Size()) / 2.0F / view.HalfExtent();
        // A fill of 0.5 at distance 10 moves the eye to 5.4, unless the radius stops it. Staying
        // 1.5 radii from the middle keeps every point at least half a radius in front, so the
        // depth divided by above stays positive.
        const float nextDistance = std::max(distance * std::max(fill.x, fill.y) * kMargin, radius * 1.5F);
        // The offset on the unit plane, times the distance, is the offset at the middle's depth.
        // The last part moves the eye forwards or back.
        view.eye += view.rotation * Vec3(Vec2(seen.Center()) * distance, distance - nextDistance);
        distance = nextDistance;
    }
    // Zooming in keeps the top of the picture roughly in place: at zoom 2 the eye rises by half
    // the picture's half height. It must come before the field of view narrows, as HalfExtent
    // depends on that.
    view.eye += view.rotation * kUp * distance * view.HalfExtent().y * std::max(0.0F, 1 - 1 / zoom);
    view.fieldOfView /= zoom;
    // At a distance of 3 radii, the planes lie at 1 and 5. The twentieth keeps the near plane in
    // front of the eye when the model is close.
    view.nearPlane = std::max(distance - 2 * radius, distance / 20);
    view.farPlane = distance + 2 * radius;
    return distance;
}

}

Sitting::Sitting(const Portrait& portrait, Content& content) {
    Poser(scenery, content).Pose(portrait.model->Root());
    // Set before Frame, which fits the width as well as the height.
    view.aspect = portrait.size.x / portrait.size.y;
    if (portrait.eye) {
        view.eye = *portrait.eye;
        view.rotation = LookRotation(portrait.target - view.eye);
        view.fieldOfView = portrait.fieldOfView;
        view.nearPlane = glm::distance(view.eye, portrait.target) / 50;
        shadowRadius = glm::distance(view.eye, portrait.target);
        return;
    }
    // The half turn makes the camera look back against the forward axis at a yaw of 0.
    view.rotation = FromEuler({portrait.pitch, 180 + portrait.yaw, 0});
    view.fieldOfView = kStudioFieldOfView;
    shadowRadius = Frame(view, PointsOf(scenery), portrait.zoom);
    // Comes after Frame, which sets the far plane; haze begins only there, behind the model. The
    // sun's heading follows the yaw, so light falls from the same side of the picture however the
    // camera goes round.
    scenery.daylight = {
        .sunHeight = kStudioSunHeight, .sunHeading = portrait.yaw + kStudioSunAside, .hazeStart = view.farPlane};
}

}
