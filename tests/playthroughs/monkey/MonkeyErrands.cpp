/*
 * The longer plans of the random player, each a chain of the steps Tap, Choose, SpawnAhead and
 * Approach, whose results tell whether to go on. An errand that loses a step it depends on returns
 * early and leaves the game as it happens to be. GetBackToWalking is the one that repairs such a
 * state: it lets go of everything and tries ways out until a step on foot succeeds. Keys pressed
 * here run on by themselves while later steps go ahead, so an errand may end with some still held.
 */
#include <algorithm>

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/desk/KeyBinding.h"
#include "playthroughs/monkey/Invariants.h"
#include "playthroughs/monkey/Monkey.h"
#include "shell/levels/LevelButton.h"

namespace support {
namespace {

constexpr float kPatienceSeconds = 60;
// Must stay below the patience above: from 20 to 60 seconds the player also tries to jump free
// before the errand counts as failed.
constexpr float kHemmedInSeconds = 20;
// Where Carry and Ride stop walking, measured along the ground from the eyes.
constexpr float kWithinReach = 3.5F;

/// What a player who feels stuck would try. Restarting the map is not among them.
bool LooksLikeAWayOut(const SceneObject& control) {
    constexpr std::array kNames{"LeaveCarButton",    "LeaveAircraftButton", "AcceptConsent",
                                "MenuScreen/Meadow", "MenuScreen/Town",     "MenuScreen/Fortress"};
    if (std::ranges::any_of(kNames, [&](const char* name) { return control.MatchesPath(name); })) return true;
    // A control outside the list still counts if Escape or Return is among its keys.
    const auto* binding = control.GetComponent<KeyBinding>();
    return binding != nullptr &&
           std::ranges::any_of(binding->Keys(), [](const auto& key) { return key == "Escape" || key == "Return"; });
}

}

void Monkey::GetBackToWalking() {
    // The test bench has no way out, and no way in but the command line.
    if (_game.SceneName() == "Workshop") {
        _paws.LetGoOfAll();
        _game.Restart();
    }
    // Half the time a player already on foot skips the rest; otherwise even a walking player has
    // to let go and prove that it can move.
    if (IsWalking() && Chance(0.5F)) return;

    _paws.LetGoOfAll();
    // The releases were only just reported, so a few frames pass before the check that nothing is
    // held.
    Wait(3);
    CheckNothingIsHeld(_game);
    if (_game.CanTap("RewardedAdvert") && Chance(0.7F)) WatchAdvert();
    // A step is tried before any control, so a player who can already move touches nothing.
    // Otherwise each round touches one random way out and gives it 20 frames to work.
    for (const float start = SecondsPlayed(); !TakeAStep(); Wait(20)) {
        if (SecondsPlayed() - start > kPatienceSeconds) _game.Fail("no control leads back to walking");
        // Press ignores a key that is still down, so rounds that come sooner than 90 frames apart
        // do not lengthen the jump.
        if (SecondsPlayed() - start > kHemmedInSeconds) _paws.Press("Space", 90);  // up and over whatever is in the way
        std::vector<SceneObject*> ways = _game.ReachableControls();
        std::erase_if(ways, [](const SceneObject* control) { return !LooksLikeAWayOut(*control); });
        if (!ways.empty()) _paws.Touch(_game.MiddleOf(*_random.Pick(ways)), 1);
    }
}

void Monkey::WatchAdvert() {
    while (_game.CanTap("RewardedAdvert") && !Tap("CollectReward")) Wait(30);
}

void Monkey::Travel() {
    Tap("HomeButton");
    // The first door may lead to a screen with doors of its own, hence two rounds. If the player
    // is on foot after the wait, there is nothing left to choose.
    for (int screen = 0; screen < 2; ++screen) {
        Wait(100);
        if (IsWalking()) return;
        std::vector<SceneObject*> doors = _game.ReachableControls();
        std::erase_if(doors, [](const SceneObject* one) { return one->GetComponent<shell::LevelButton>() == nullptr; });
        if (!doors.empty()) _paws.Touch(_game.MiddleOf(*_random.Pick(doors)), 1);
    }
    Wait(30);
}

void Monkey::StartFight() {
    if (!Choose("CreaturesTab")) return;
    for (int left = _random.Range(2, 6); left > 0; --left) {
        // Odd and even counts take different sides, so 3 gives red, blue, red. A failed spawn
        // costs only that one creature.
        if (Approach(SpawnAhead(), kInfinity)) Tap(left % 2 == 0 ? "BlueTeamButton" : "RedTeamButton");
    }
    Tap("AllFightButton");
    Fidget();
}

void Monkey::Carry() {
    if (!Choose(_random.Pick(std::array{"CreaturesTab", "PropsTab", "CarsTab"}))) return;
    if (!Approach(SpawnAhead(), kWithinReach) || !Tap("DragButton")) return;
    for (int left = _random.Range(0, 12); left > 0; --left) {
        Tap(_random.Pick(std::array{"BiggerButton", "LevelUpButton", "SmallerButton", "RotateXButton"}));
    }
    Fidget();
    // In the other three cases out of ten the errand ends without the second tap.
    if (Chance(0.7F)) Tap("DragButton");
}

void Monkey::Possess() {
    if (!Choose("CreaturesTab") || !Approach(SpawnAhead(), kInfinity)) return;
    if (Chance(0.3F) && Tap("TuneButton")) Fidget();
    if (Tap("TakeControlButton")) Fidget();
}

void Monkey::Ride() {
    if (!Choose("CarsTab") || !Approach(SpawnAhead(), kWithinReach)) return;
    if (!Tap("EnterCarButton") && !Tap("EnterAircraftButton")) return;
    // Press returns at once, so W and Space overlap, and W may outlast the wait: 600 frames
    // against at most 240.
    _paws.Press("W", _random.Range(60, 600));
    if (Chance(0.7F)) _paws.Press("Space", _random.Range(0, 200));
    Wait(_random.Range(0, 240));
    Fidget();
}

void Monkey::Shoot() {
    // The result is ignored on purpose of the loop below, which checks for itself that the player
    // is on foot and shoots with whatever is in hand.
    Choose("WeaponsTab");
    const bool isGunRun = _game.SceneName() == "GunRun";
    for (int left = _random.Range(1, isGunRun ? 150 : 8); left > 0 && IsWalking(); --left) {
        std::vector<model::CreatedObject*> targets = _game.FindAll<model::CreatedObject>();
        std::erase_if(targets, [](const model::CreatedObject* one) {
            // An object without Health stays a target; only weapons and the dead are dropped.
            return one->CreatedObjectType == model::CreatedObjectType::Weapon || (one->Health && one->Health->IsDead());
        });
        if (!targets.empty()) Approach(targets.front()->Object(), kInfinity);
        if (!Tap("ShootButton", _random.Range(5, 60))) Wait(10);
    }
}

void Monkey::Teleport() {
    if (!Choose("WeaponsTab", "portal-gunCell")) return;
    for (int portal = 0; portal < 2; ++portal) {
        Wait(45);
        if (!LookAt(GroundAhead(20)) || !Tap("ShootButton")) return;
    }
    Wait(60);
    const Ref<SceneObject> portal = _game.Find(Chance(0.5F) ? "PortalA" : "PortalB");
    // One unit past the portal, on the side away from the player, so that the walk leads through
    // it and does not stop in front. From z = 0 to a portal at z = 10 the goal is z = 11.
    const Vec3 beyond = portal->Position() + Normalized(Flattened(portal->Position() - _game.Player().Position()));
    Approach([beyond] { return beyond + kUp; }, 0.3F);
}

void Monkey::CourtDeath() {
    if (!Choose("PropsTab", "barrelCell")) return;
    Ref<SceneObject> barrel;
    // Spawned close by, between 1.75 and 3.25 units after SpawnAhead's variation. Only the last
    // barrel is kept as the target, and if it is null Approach refuses it.
    for (int left = 3; left > 0; --left) barrel = SpawnAhead(2.5F);
    if (Choose("WeaponsTab", "pistolCell") && Approach(barrel, kInfinity)) Tap("ShootButton", 180);
}

/// Walks into some trigger, which may be a coin, a stand or a portal; or else far away, on foot or through the air.
void Monkey::Explore() {
    if (!IsWalking()) return;
    std::vector<Collider*> triggers = _game.FindAll<Collider>();
    std::erase_if(triggers, [](const Collider* collider) { return !collider->IsTrigger(); });
    const bool toTrigger = !triggers.empty() && Chance(0.8F);
    // The position is taken once, so the walk goes on even if the trigger disappears on the way.
    const Vec3 goal = toTrigger ? _random.Pick(triggers)->Object().Position() : GroundAhead(60);
    if (Chance(0.3F)) _paws.Press("Space", _random.Range(30, 300));
    Approach([goal] { return goal; }, 0.5F);
    Fidget();
}

}
