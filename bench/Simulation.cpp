// A brawl changes as it goes on, so each benchmark and its bare twin run the same fixed stretch of game time.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "BareChase.h"
#include "BareRagdoll.h"
#include "Stage.h"
#include "Stopwatch.h"
#include "creatures/body/BoneCovers.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Physics.h"
#include "player/movement/PlayerMovement.h"
#include "player/tools/DragPoint.h"
#include "player/tools/GravityGunRaycast.h"

namespace bench {
namespace {

using benchmark::State;
using model::CreatedObject;
using player::GravityGunRaycast;

constexpr int kBrawlFrames = 15 * 60;
constexpr int kRagdollFrames = 2 * 60;
constexpr int kHeapFrames = 7 * 60;  // the dead are gone after 6.3 s
constexpr int kHeapSize = 100;
constexpr int kDeadlyFrames = 150 * 60;
constexpr int kSpawns = 300;
constexpr int kAllFights = 20;
constexpr int kCarryFrames = 10 * 60;

int SizeOf(const State& state) { return static_cast<int>(state.range(0)); }

/// The counter `striking` is how many have their target within reach at the end: twins should roughly agree.
void Brawl(State& state) {
    Stage stage;
    const auto armies = stage.RaiseArmies(SizeOf(state));
    GravityGunRaycast::OnAllFightAction.Raise();
    for ([[maybe_unused]] auto frame : state) stage.Step();
    state.counters["striking"] =
        static_cast<double>(std::ranges::count_if(armies, [](const auto& member) { return member->Attack->IsAttack; }));
}

void BareBrawl(State& state) {
    Stage stage;
    BareChase chase(stage.GetWorld().Get<Physics>().LevelSolids(), SizeOf(state), stage.Brawler().MovementSettings);
    for ([[maybe_unused]] auto frame : state) chase.RunFrame();
    state.counters["striking"] = chase.CountWithinReach();
}

/// The deaths are part of the first frame.
void Ragdolls(State& state) {
    Stage stage;
    auto living = stage.RaiseArmies(SizeOf(state));
    for ([[maybe_unused]] auto frame : state) {
        for (const auto& member : std::exchange(living, {})) member->Health->Death();
        stage.Step();
    }
}

void BareRagdolls(State& state) {
    Stage stage;
    BareWorld world(stage.GetWorld().Get<Physics>().LevelSolids());
    for (const auto& member : stage.RaiseArmies(SizeOf(state))) {
        member->Health->Death();
        AddBareRagdoll(world, member->Object());
    }
    for ([[maybe_unused]] auto frame : state) world.RunFrame();
}

constexpr std::string_view kBrawlers[] = {"catalogue/creatures/brawler"};
/// Kinds of many shapes: wings, horns, tails, hats, big feet and long limbs.
constexpr std::string_view kMixed[] = {"catalogue/creatures/brawler",       "catalogue/creatures/ember",
                                       "catalogue/creatures/bumbles",       "catalogue/creatures/big-helga",
                                       "catalogue/creatures/sir-clank",     "catalogue/creatures/prickles",
                                       "catalogue/creatures/karate-carrot", "catalogue/creatures/melon-mauler",
                                       "catalogue/creatures/tutu",          "catalogue/creatures/captain-kipper"};

/// A hundred creatures, grown, killed together in the first frame and watched until they are gone: with the covers
/// round what their bones draw, as in the game, or with their covers taken away before they die. The counter `worst`
/// is the longest frame.
void RunHeap(State& state, std::span<const std::string_view> kinds, bool covered) {
    Stage stage;
    std::vector<Ref<CreatedObject>> living;
    for (int member = 0; member < kHeapSize; ++member)
        living.emplace_back(stage.Spawn(kinds[member % kinds.size()], PlaceInArmies(member, kHeapSize)));
    stage.Wait(1);
    if (!covered) {
        for (const auto& member : living) member->Object().GetComponentInChildren<creatures::BoneCovers>()->Destroy();
    }
    stage.Step();
    double worst = 0;
    for ([[maybe_unused]] auto frame : state) {
        const Stopwatch watch;
        for (const auto& member : std::exchange(living, {})) member->Health->Death();
        stage.Step();
        worst = std::max(worst, watch.Milliseconds());
    }
    state.counters["worst"] = worst;
}

void Heap(State& state, std::span<const std::string_view> kinds) { RunHeap(state, kinds, true); }
void UncoveredHeap(State& state, std::span<const std::string_view> kinds) { RunHeap(state, kinds, false); }

void Spawn(State& state) {
    Stage stage;
    stage.SpawnBrawler(Vec3(0));  // the first one also reads files
    int member = 0;
    for ([[maybe_unused]] auto spawn : state) stage.SpawnBrawler(PlaceInArmies(member++, kSpawns));
}

/// Each in a frame of its own, which is not timed.
void AllFight(State& state) {
    Stage stage;
    stage.RaiseArmies(SizeOf(state));
    for ([[maybe_unused]] auto command : state) {
        GravityGunRaycast::OnAllFightAction.Raise();
        state.PauseTiming();
        stage.Step();
        state.ResumeTiming();
    }
}

/// A brawl leaves the bones alone, since only a picture needs them. This is what posing adds to each drawn frame.
void Pose(State& state) {
    Stage stage;
    stage.RaiseArmies(SizeOf(state));
    GravityGunRaycast::OnAllFightAction.Raise();
    for ([[maybe_unused]] auto frame : state) {
        state.PauseTiming();
        stage.Step();
        state.ResumeTiming();
        stage.GetWorld().Get<Animation>().PoseForDrawing();
    }
}

/// The counter `worst` is the longest frame, and `left` how many of the losing side are alive at the end.
void FightToTheDeath(State& state) {
    Stage stage;
    stage.RaiseArmies(SizeOf(state), Stage::Fate::Mortal);
    GravityGunRaycast::OnAllFightAction.Raise();
    double worst = 0;
    for ([[maybe_unused]] auto frame : state) {
        const Stopwatch watch;
        stage.Step();
        worst = std::max(worst, watch.Milliseconds());
    }
    state.counters["worst"] = worst;
    const model::CreatedObjectsCollection& registry = stage.Registry();
    state.counters["left"] =
        static_cast<double>(std::min(registry.BlueEntityObjects().size(), registry.RedEntityObjects().size()));
}

/// In the hand on the Town, with nothing held (0), a plane (1, 2) or a creature (3, 4), over the flat paving (odd) or
/// over the slope of the red jump (even), where each part of it finds the ground under it.
void Carry(State& state) {
    constexpr Vec3 kOnTheJump{69, 0.7F, 38.8F};  // where its slope is as high as the hand at rest
    constexpr Vec3 kOnTheFlat{69, 0.7F, 20};
    const int held = SizeOf(state);
    Stage stage("Town");
    SceneObject& player = stage.GetWorld().FindComponent<player::PlayerMovement>()->Object();
    SceneObject& hand = stage.GetWorld().FindComponent<player::DragPoint>()->Object();
    const Vec3 ahead = hand.Position() - player.Position();
    player.SetPosition((held > 0 && held % 2 == 0 ? kOnTheJump : kOnTheFlat) - Vec3(ahead.x, 0.6F, ahead.z));
    const char* const entry = held >= 3 ? "catalogue/creatures/big-ted" : "catalogue/vehicles/skylark";
    model::CreatedObject& thing =
        stage.Spawn(stage.GetWorld().GetContent().Load<model::CreatedObject_SO>(entry), Vec3(60, 0, 20));
    stage.Wait(1);
    if (held > 0) thing.OnDragStart(hand);
    stage.Wait(0.5F);
    for ([[maybe_unused]] auto frame : state) stage.Step();
}

/// The counter `KB` is what one more creature in a brawl adds to the heap, the libraries' share included.
void Memory(State& state) {
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    Stage stage;
    stage.RaiseArmies(2);  // these also read files
    const double before = heap();
    for ([[maybe_unused]] auto once : state) {
        stage.RaiseArmies(SizeOf(state));
        GravityGunRaycast::OnAllFightAction.Raise();
        stage.Wait(kSecondsToMeet);
        stage.GetWorld().Get<Animation>().PoseForDrawing();
    }
    state.counters["KB"] = (heap() - before) / 1024 / SizeOf(state);
}

BENCHMARK(Brawl)->Arg(100)->Arg(300)->Arg(1000)->Iterations(kBrawlFrames);
BENCHMARK(BareBrawl)->Arg(100)->Arg(300)->Arg(1000)->Iterations(kBrawlFrames);
BENCHMARK(Ragdolls)->Arg(100)->Iterations(kRagdollFrames);
BENCHMARK(BareRagdolls)->Arg(100)->Iterations(kRagdollFrames);
BENCHMARK_CAPTURE(Heap, brawlers, kBrawlers)->Iterations(kHeapFrames);
BENCHMARK_CAPTURE(UncoveredHeap, brawlers, kBrawlers)->Iterations(kHeapFrames);
BENCHMARK_CAPTURE(Heap, mixed, kMixed)->Iterations(kHeapFrames);
BENCHMARK_CAPTURE(UncoveredHeap, mixed, kMixed)->Iterations(kHeapFrames);
BENCHMARK(Pose)->Arg(300)->Iterations(kRagdollFrames);
BENCHMARK(FightToTheDeath)->Arg(300)->Iterations(kDeadlyFrames);
BENCHMARK(Carry)->DenseRange(0, 4)->Iterations(kCarryFrames);
BENCHMARK(Memory)->Arg(300)->Iterations(1);
BENCHMARK(Spawn)->Iterations(kSpawns);
BENCHMARK(AllFight)->Arg(300)->Iterations(kAllFights);

}
}
