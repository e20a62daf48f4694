/*
 * The single steps that errands are made of, carried out with fingers on the screen while frames
 * run. IsWalking is the common test of being in control on foot, and several steps begin or end
 * with it. Tap finds a control and waits for panels to settle, and Choose and SpawnAhead build on
 * it. Turning and walking both go through Approach, which steers with one finger and pushes the
 * joystick with a second.
 */
#include <algorithm>

#include "model/CreatedObject.h"
#include "platform/render/Camera.h"
#include "player/PlayerBehaviour.h"
#include "player/movement/PlayerMovement.h"
#include "playthroughs/monkey/Monkey.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/cells/ModelCell.h"

namespace support {
namespace {

constexpr int kSettleFrames = 14;  // for a panel to open or close
constexpr int kLongestTurnFrames = 40;
constexpr int kLongestWalkFrames = 480;
constexpr float kShortestStep = 0.3F;
// Converts the remaining angle into finger movement for one frame: 10 degrees off moves the finger
// 25 pixels.
constexpr float kPixelsPerDegree = 2.5F;
constexpr float kAimedDegrees = 1.5F;
constexpr float kClumsiness = 0.06F;  // the chance of a stray finger that lifts just before a tap, and just after

// Keeps only the reachable controls that have a T on the same object.
template <class T>
std::vector<SceneObject*> Reachable(Playtest& game) {
    std::vector<SceneObject*> controls = game.ReachableControls();
    std::erase_if(controls, [](const SceneObject* control) { return control->GetComponent<T>() == nullptr; });
    return controls;
}

}

bool Monkey::IsWalking() {
    const auto player = player::PlayerBehaviour::Instance;
    // The player is tested first, since the lines below use it. A changing scene or stopped time
    // counts as not walking even if the joystick is there.
    if (!player || _game.GetWorld().Scenes().IsChanging() || _game.GetWorld().Time().TimeScale == 0) return false;
    const auto& movement = player->Require<player::PlayerMovement>();
    const Camera* eyes = Camera::Main(_game.GetWorld());
    return movement.IsRunning() && eyes != nullptr && eyes->IsDrawing() && _game.CanTap("WalkJoystick");
}

bool Monkey::TakeAStep() {
    if (!IsWalking()) return false;
    const Ref<SceneObject> player = _game.Player();
    // On foot the player must hang under no created object and have a scale of 1 on each axis.
    if (player->GetComponentInParent<model::CreatedObject>() != nullptr || !IsNearZero(player->Scale() - Vec3(1))) {
        _game.Fail(fmt::format("{} is on foot, but not as it was before a ride", player->Path()));
    }
    const Vec3 start = player->Position();
    _paws.Touch(_game.MiddleOf(*_game.Reachable("WalkJoystick")), kSettleFrames, RandomPixels(20));
    // One frame more than the touch lasts, because Paws lifts a finger on the update after its
    // last counted frame.
    Wait(kSettleFrames + 1);
    // The player may have gone during the wait, so the reference is tested again before its
    // position is read.
    return player && glm::length(Flattened(player->Position() - start)) > kShortestStep && IsWalking();
}

// True means that the control was reachable and was touched, not that it did anything. The default
// 2 frames make a wait of 16, enough for the touch to end and a panel to move.
bool Monkey::Tap(std::string_view control, int frames) {
    const SceneObject* found = _game.Reachable(control);
    if (found == nullptr) return false;
    if (Chance(kClumsiness)) TapAnything(frames);
    _paws.Touch(_game.MiddleOf(*found), frames);
    if (Chance(kClumsiness)) TapAnything(frames);
    Wait(frames + kSettleFrames);
    return true;
}

bool Monkey::Choose(std::string_view tab, std::string_view cell) {
    if (!Tap("CatalogueButton") || !Tap(tab)) return false;
    const auto tapAny = [this](const std::vector<SceneObject*>& controls) {
        // Goes by path, so Tap looks the control up afresh.
        return !controls.empty() && Tap(_random.Pick(controls)->Path());
    };
    // Each round opens a random subcategory, if there are any, and then looks for the cell. A
    // named cell may be on another page, so up to four are tried.
    for (int page = 0; page < 4; ++page) {
        tapAny(Reachable<shell::ModelsMenuSubCategoryButton>(_game));
        if (cell.empty() ? tapAny(Reachable<shell::ModelCell>(_game)) : Tap(cell)) break;
    }
    return IsWalking();
}

Ref<SceneObject> Monkey::SpawnAhead(float distance) {
    // The distance varies by 30 percent either way, so 7 becomes 4.9 to 9.1.
    if (!IsWalking() || !LookAt(GroundAhead(distance * _random.Range(0.7F, 1.3F))) || !Tap("ShootButton"))
        return nullptr;
    Wait(30);
    const std::vector<model::CreatedObject*> spawned = _game.FindAll<model::CreatedObject>();
    // The last object found is taken for the new one.
    return spawned.empty() ? nullptr : &spawned.back()->Object();
}

bool Monkey::Approach(const std::function<Vec3()>& point, float within) {
    if (!IsWalking()) return false;
    const Ref<SceneObject> eyes = Camera::Main(_game.GetWorld())->Object();
    // With an infinite `within` every distance is near, so the joystick is never touched and being
    // aimed is enough to arrive.
    const int frames = within == kInfinity ? kLongestTurnFrames : kLongestWalkFrames;
    const FingerId look = _paws.Touch(_game.Get<Device>().ScreenCentre(), frames);
    std::optional<FingerId> stick;

    bool isThere = false;
    for (int frame = 0; frame < frames && eyes && !isThere; ++frame) {
        const Vec3 way = point() - eyes->Position();
        const Vec3 wanted = ToEuler(LookRotation(way));
        // Yaw is measured from the eyes to the goal but pitch from the goal to the eyes, which
        // gives the two opposite signs as finger movement.
        const Vec2 off{DeltaAngle(eyes->EulerAngles().y, wanted.y), DeltaAngle(wanted.x, eyes->EulerAngles().x)};
        const bool isAimed = glm::length(off) < kAimedDegrees;
        const bool isNear = glm::length(Flattened(way)) < within;
        // Once walking, a goal more than 90 degrees to the side has been overshot. That counts as
        // arrival; otherwise the player would turn round and circle it.
        const bool hasPassed = stick && std::abs(off.x) > 90;
        isThere = hasPassed || (isNear && (isAimed || stick));
        _paws.Move(look, off * kPixelsPerDegree);
        const SceneObject* joystick = isAimed && !isNear && !stick ? _game.Reachable("WalkJoystick") : nullptr;
        if (joystick != nullptr) stick = _paws.Touch(_game.MiddleOf(*joystick), frames, {0, 8});
        Wait(1);
    }
    // Both fingers were given the full frame count, so after an early arrival they would go on
    // turning and walking.
    _paws.Lift(look);
    if (stick) _paws.Lift(*stick);
    Wait(4);
    // A turn must have reached its aim, but a walk counts as soon as the joystick was pushed, even
    // if time ran out on the way.
    return eyes && (isThere || stick);
}

bool Monkey::Approach(const Ref<SceneObject>& thing, float within) {
    if (!thing) return false;
    Vec3 lastSeen{0};
    // If the thing disappears on the way, the last known middle remains the goal. Capturing by
    // reference works because Approach calls the function only before it returns.
    return Approach([&] { return thing ? lastSeen = Playtest::MiddleOfColliders(*thing) : lastSeen; }, within);
}

bool Monkey::LookAt(Vec3 point) {
    return Approach([point] { return point; }, kInfinity);
}

/// Give or take a turn of the head.
Vec3 Monkey::GroundAhead(float distance) {
    const Camera* eyes = Camera::Main(_game.GetWorld());
    if (eyes == nullptr) return Vec3(0);
    const float heading = eyes->Object().EulerAngles().y + _random.Range(-70.0F, 70.0F);
    return Flattened(eyes->Object().Position()) + AngleAxis(heading, kUp) * kForward * distance;
}

}
