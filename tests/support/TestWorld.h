#pragma once

#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "app/ShippedContent.h"
#include "platform/Engine.h"
#include "support/ExpectedErrors.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace support {

using namespace platform;

struct TestWorldOptions {
    TypeRegistry types = app::GameTypes();
    std::filesystem::path contentFolder = app::ShippedContent();
    uint64_t seed = 1;
    PixelSize screenSize = DeviceOptions().screenSize;
};

/// The real engine with no scene loaded and a fresh data folder: build a few objects, and step it.
class TestWorld {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit TestWorld(TestWorldOptions options = {});

    World& operator*() { return _engine.GetWorld(); }
    World* operator->() { return &_engine.GetWorld(); }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }
    FakeHost& Host() { return _host; }

    /// An object from YAML, written as a template is.
    SceneObject& Build(std::string_view yaml, SceneObject* parent = nullptr);

    /// An asset from YAML, written as it is in place.
    template <class T>
    const T& Asset(std::string_view yaml) {
        return *ReadAs<const T*>(Node::Parse(yaml, "test"), {_engine.GetWorld().GetContent()});
    }

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

private:
    TempFolder _data;
    FakeHost _host;
    Engine _engine;
};

/// Matches a vector that lies within `tolerance` of `expected`.
inline auto IsNear(const Vec3& expected, float tolerance = 1e-3F) {
    return testing::ResultOf(
        fmt::format("distance from ({}, {}, {})", expected.x, expected.y, expected.z),
        [expected](const Vec3& actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

}

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}
