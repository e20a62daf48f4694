/*
 * Draws lists of solids with as few calls as their order allows. An item settles its level of
 * detail when it is made; Group then sorts items by Kind, and Draw uploads one instance for each
 * item and walks the list in runs of equal Kind. Each run becomes at most one instanced call,
 * using buffers that are built on first use and kept as long as the drawer.
 */
#include "platform/render/gl/SolidDrawer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/Mesh.h"
#include "platform/render/Scenery.h"
#include "platform/render/shapes/Geometry.h"

namespace platform::gl {
namespace {

/// Each level of detail strays twice as far as the one before.
constexpr float kFinestTolerance = 0.0005F;
constexpr int kCoarsestDetail = 11;

constexpr GLuint kFirstInstanceAttribute = 6;
constexpr GLuint kInstanceAttributes = 4;

struct Instance {
    glm::mat3x4 toWorldTransposed;
    Vec4 tint;
};

// Items may share a call only if all four agree. Tint and place are left out because they travel
// with the instance.
auto Kind(const SolidDrawer::Item& item) {
    return std::tuple(item.detail, item.solid->mesh->Fingerprint(), item.triangles, item.mirrored);
}

}

// A tolerance of 0.01 at scale 2 leaves 0.005 for the mesh, ten times the finest; ilogb rounds
// that down to level 3, which is built at 0.004 and so stays within the limit.
SolidDrawer::Item::Item(const Solid& solid, float tolerance, Vec4 tint, Triangles triangles)
    : solid(&solid),
      tint(tint),
      triangles(triangles),
      detail(std::clamp(std::ilogb(tolerance / solid.scale / kFinestTolerance), 0, kCoarsestDetail)),
      mirrored(glm::determinant(glm::mat3(solid.toWorld)) < 0) {}

void SolidDrawer::Group(std::span<Item> items) { std::ranges::stable_sort(items, {}, Kind); }

void SolidDrawer::Draw(std::span<const Item> items) {
    if (items.empty()) return;
    std::vector<Instance> instances;
    instances.reserve(items.size());
    for (const Item& item : items) instances.push_back({glm::mat3x4(glm::transpose(item.solid->toWorld)), item.tint});
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);

    glEnable(GL_CULL_FACE);
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && Kind(items[end]) == Kind(items[first])) ++end;
        DrawRun(items[first], first, end - first);
    }
    glDisable(GL_CULL_FACE);
}

void SolidDrawer::DrawRun(const Item& item, std::size_t first, std::size_t count) {
    const Buffers& buffers = BuffersOf(*item.solid->mesh, item.detail);
    const std::size_t from = item.triangles == Triangles::SeeThrough ? buffers.opaqueIndexCount : 0;
    const std::size_t to = item.triangles == Triangles::Opaque ? buffers.opaqueIndexCount : buffers.indexCount;
    if (from == to) return;

    // Without a base instance in GLES 3.0, the run's start goes into the attribute offsets, so
    // they are set anew for each run.
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        SetAttribute<Instance>(kFirstInstanceAttribute + i, 4, first * sizeof(Instance) + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    // Mirroring reverses the winding, and culling would otherwise drop the near faces.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                            Offset(from * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
    ++_cost.drawCalls;
    _cost.triangles += (to - from) / 3 * count;
}

const SolidDrawer::Buffers& SolidDrawer::BuffersOf(const Mesh& mesh, int detail) {
    const auto [place, isNew] = _buffers.try_emplace({mesh.Fingerprint(), detail});
    Buffers& buffers = place->second;
    if (!isNew) return buffers;

    const Geometry geometry = Geometry::Of(mesh.Primitives(), std::ldexp(kFinestTolerance, detail));
    buffers.opaqueIndexCount = geometry.opaqueIndexCount;
    buffers.indexCount = geometry.indices.size();
    // The index buffer's binding is part of the vertex array, so the layout must be bound before
    // the indices are filled.
    glBindVertexArray(buffers.layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, geometry.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, buffers.vertices, geometry.vertices, GL_STATIC_DRAW);
    using Vertex = Geometry::Vertex;
    SetAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 4, offsetof(Vertex, color));
    SetAttribute<Vertex>(3, 1, offsetof(Vertex, finish));
    SetAttribute<Vertex>(4, 4, offsetof(Vertex, pattern));
    SetAttribute<Vertex>(5, 3, offsetof(Vertex, swell));
    return buffers;
}

}
