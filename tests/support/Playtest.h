#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Preferences.h"
#include "support/HeldFinger.h"
#include "support/ScriptedAdverts.h"
#include "support/TestWorld.h"

namespace model {
class CreatedObject;
class CreatedObject_SO;
}

namespace support {

struct PlaytestOptions {
    /// As with `--scene`; with none the game starts as it does for a player.
    std::string scene;
    PixelSize screenSize{1280, 720};
    uint64_t seed = 1;
    /// What the system answers at the launch. Change it later through `Playtest::Host`.
    FakeHost host;
    /// What adverts do at the launch. Change it later through `Playtest::SetAdverts`.
    AdvertSupply adverts = AdvertSupply::None;
    /// The answer stored before the first launch. With none, the question is asked.
    Consent consent = Consent::Accepted;
    /// Runs before the first launch, to leave saved progress or a remote configuration in the data folder.
    std::function<void(const TempFolder& dataFolder, Preferences& saved)> prepare;
    std::filesystem::path contentFolder = app::ShippedContent();
};

/// The shipped game in a fresh data folder, played as a player would: through fingers, keys and the real hit test.
/// Time passes only inside its calls, in fixed frames, and nothing is drawn except for screenshots.
///
/// Objects and controls are named as in content: "ShootButton", or "Settings/Close". What cannot be done ends the test
/// with the reason, and leaves a picture of that moment in build/screenshots/failures/.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options = {});

    World& GetWorld() { return _engine->GetWorld(); }
    FakeHost& Host() { return _options.host; }
    void SetAdverts(AdvertSupply supply) { _options.adverts = supply; }
    const TempFolder& DataFolder() const { return _data; }
    const std::string& SceneName() { return GetWorld().Scenes().Active().Name(); }
    /// One of the engine's systems: `Get<Preferences>()`.
    template <class System>
    System& Get() {
        return GetWorld().Get<System>();
    }

    /// Quits, and launches again on the same data folder. Lift every finger first.
    void Restart(std::string_view scene = {});
    /// Leaves the game for another app, and comes back.
    void VisitBackground();
    /// Sits through the rewarded advert that is showing, and collects its reward.
    void WatchAdvert();

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    void WaitForScene(std::string_view name, float seconds = 10);
    /// Saves build/screenshots/NAME.png.
    void Screenshot(std::string_view name);

    /// The object of this name; an active one, if there are several.
    SceneObject& Find(std::string_view name);
    /// The first component of this type; an active one, if there are several.
    template <class T>
    T& Find() {
        T* found = GetWorld().FindComponent<T>();
        if (found == nullptr) found = GetWorld().FindComponent<T>(Search::IncludeInactive);
        if (found == nullptr) Fail("there is no " + TypeName(typeid(T)));
        return *found;
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        for (const Scene* scene : GetWorld().Scenes().Loaded()) {
            for (T* found : scene->FindComponents<T>(search)) all.push_back(found);
        }
        return all;
    }

    /// Some of it is on the screen, covered or not.
    bool IsShown(std::string_view name);
    /// A finger on its middle would reach it now.
    bool CanTap(std::string_view control) { return Reachable(control) != nullptr; }
    /// The same, as the control itself, or null.
    SceneObject* Reachable(std::string_view control);
    /// All that answer a finger on their middle now.
    std::vector<SceneObject*> ReachableControls();
    /// Clipped or not. For a control that is not laid out it is a point off the screen.
    Vec2 MiddleOf(const SceneObject& control);
    /// What the first text at or below the object reads.
    std::string TextOf(std::string_view name);
    /// Fails the test for each text that spills out of its place, each control that is not wholly on the screen, and
    /// each that the banner covers.
    void ExpectTidyScreen();
    /// Gives the scene a second to settle, checks that its screen is tidy, and saves it as NAME-WIDTHxHEIGHT.
    void LookRoundOnArrival(std::string_view name);

    /// Puts a finger on a control, until the result is lifted or destroyed. As a player would, it gives the control a
    /// moment to appear and come to rest, and scrolls to it if need be.
    [[nodiscard]] HeldFinger Hold(std::string_view control);
    [[nodiscard]] HeldFinger Hold(SceneObject& control);
    void Tap(std::string_view control) { Hold(control).Lift(); }
    void Tap(SceneObject& control) { Hold(control).Lift(); }
    void HoldFor(std::string_view control, float seconds);
    void Drag(std::string_view control, Vec2 pixels, float seconds = 0.25F) { Hold(control).MoveBy(pixels, seconds); }
    /// Leans the joystick that is showing all the way: {0, 1} is forward.
    [[nodiscard]] HeldFinger PushJoystick(Vec2 direction);

    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void PressKey(std::string_view key, float seconds = 0);

    SceneObject& Player();
    /// Drags the look field until the crosshair is on the point, or on the middle of the object's colliders.
    /// While fire is held it is that finger which steers: pass it.
    void AimAt(Vec3 point, HeldFinger* finger = nullptr);
    void AimAt(const SceneObject& target, HeldFinger* finger = nullptr);
    static Vec3 MiddleOfColliders(const SceneObject& object);
    /// Turns to face the point, and walks straight there. Heights do not count.
    void WalkTo(Vec3 point, float within = 0.5F);

    /// For setting a stage: moves the player there at once.
    void PlacePlayer(Vec3 position);
    /// For setting a stage: a copy of the template at this content path.
    SceneObject& Place(std::string_view templatePath, Vec3 position, float heading = 0);
    /// For setting a stage: the catalogue entry at this content path, or one written in place.
    model::CreatedObject& Spawn(std::string_view entry, Vec3 position, float heading = 0);
    /// What came of this entry, whoever spawned it; a test that finds none ends there.
    SceneObject& SpawnedFrom(const model::CreatedObject_SO& entry);
    /// For setting a stage: an object from YAML, written as a template is.
    SceneObject& Build(std::string_view yaml);

    [[noreturn]] void Fail(std::string_view reason);

private:
    std::vector<SceneObject*> Named(std::string_view name);
    bool IsReachable(const SceneObject& control);
    void ScrollTo(const SceneObject& control);
    void AimAtMoving(const std::function<Vec3()>& target, HeldFinger* finger);

    PlaytestOptions _options;
    TempFolder _data;
    std::optional<ScriptedAdverts> _adverts;
    std::optional<Engine> _engine;
    FingerId _nextFinger = 0;
};

}
