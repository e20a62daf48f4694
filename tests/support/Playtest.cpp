/*
 * Runs the game inside a test. The constructor prepares the data folder, `Restart` builds an
 * engine on it and launches, and from then on time passes through `Step`, on which the waits rest.
 * What cannot be found or does not happen in time ends in `Fail`, which throws. Host, options and
 * data folder belong to the `Playtest`, so they outlast each engine.
 */
#include "support/Playtest.h"

#include <algorithm>
#include <stdexcept>

#include "app/Identity.h"
#include "app/Launch.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// Rounds to the nearest frame, so less than half a frame comes to none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / app::kFixedFrame)); }

/// Beside the folder of this build, so that all builds share it.
fs::path ScreenshotFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots"; }

// Takes a parent before its children, so the order of the hierarchy decides which of several
// matches comes first.
void GatherNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.MatchesPath(name)) found.push_back(&object);
    for (SceneObject* child : object.Children()) GatherNamed(*child, name, found);
}

}

Playtest::Playtest(PlaytestOptions options) : _options(std::move(options)) {
    {
        // The inner block ends the life of `saved` before the engine starts on the same folder.
        // `prepare` runs after the consent is stored, so it can still replace it.
        Preferences saved(_data.Path() / Preferences::kFileName);
        StoreConsent(saved, _options.consent);
        if (_options.prepare) _options.prepare(_data, saved);
    }
    Restart(_options.scene);
}

void Playtest::Restart(std::string_view scene) {
    const std::string sceneName(scene);  // it may be a name that the old world owns
    // This destroys the old engine with its world before the new one is made: references to
    // objects found earlier must not be used again.
    _engine.emplace(EngineOptions{.contentFolder = _options.contentFolder,
                                  .dataFolder = _data.Path(),
                                  .seed = _options.seed,
                                  .device = {.screenSize = _options.screenSize, .appVersion = app::kGameVersion},
                                  .host = &_options.host},
                    app::GameTypes());
    // Provided before `Launch`, so that the game finds these adverts from its first moment.
    GetWorld().Provide<Adverts>(_adverts.emplace(GetWorld(), _options.adverts));
    app::Launch(*_engine, sceneName);
}

void Playtest::VisitBackground() {
    // A frame after each change lets the game notice both the leaving and the return.
    for (const bool inBackground : {true, false}) {
        Get<Device>().SetInBackground(inBackground);
        Step();
    }
}

void Playtest::WatchAdvert() {
    WaitUntil("the advert has been watched", [this] { return CanTap("CollectReward"); });
    Tap("CollectReward");
}

void Playtest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine->RunFrame(app::kFixedFrame);
}

void Playtest::Wait(float seconds) { Step(FramesIn(seconds)); }

void Playtest::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: a wait of 3 frames tests
    // it 4 times, and one that holds already costs no time.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) Fail(fmt::format("waited {} s in vain until {}", seconds, what));
        Step();
    }
}

void Playtest::WaitForScene(std::string_view name, float seconds) {
    const auto isThere = [&] { return SceneName() == name && !GetWorld().Scenes().IsChanging(); };
    WaitUntil(fmt::format("the scene is {}", name), isThere, seconds);
}

void Playtest::Screenshot(std::string_view name) {
    const fs::path file = ScreenshotFolder() / fmt::format("{}.png", name);
    fs::create_directories(file.parent_path());
    _engine->Screenshot().SavePng(file);
}

SceneObject& Playtest::Find(std::string_view name) {
    const std::vector<SceneObject*> named = Named(name);
    if (named.empty()) Fail(fmt::format("there is no object '{}'", name));
    const auto active = std::ranges::find_if(named, &SceneObject::IsActive);
    return active != named.end() ? **active : *named.front();
}

SceneObject& Playtest::Place(std::string_view templatePath, Vec3 position, float heading) {
    const auto& source = GetWorld().GetContent().Load<Template>(templatePath);
    return GetWorld().Instantiate(source, position, AngleAxis(heading, kUp));
}

SceneObject& Playtest::Build(std::string_view yaml) {
    return GetWorld().Instantiate(*ReadAs<const Template*>(Node::Parse(yaml, "test"), {GetWorld().GetContent()}));
}

void Playtest::Fail(std::string_view reason) {
    // There must be a running test, since its name goes into the file: a test `Shop.Opens` leaves
    // `failures/Shop.Opens.png`.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string picture = fmt::format("failures/{}.{}", test.test_suite_name(), test.name());
    Screenshot(picture);
    throw std::runtime_error(fmt::format("{} (in {} at {:.2f} s; see {}.png)", reason, SceneName(),
                                         GetWorld().Time().UnscaledNow(), (ScreenshotFolder() / picture).string()));
}

std::vector<SceneObject*> Playtest::Named(std::string_view name) {
    std::vector<SceneObject*> found;
    for (const Scene* scene : GetWorld().Scenes().Loaded()) {
        for (SceneObject* root : scene->Roots()) GatherNamed(*root, name, found);
    }
    return found;
}

}
