// A brawl changes as it goes on, so each benchmark and its bare twin run the same fixed stretch of game time.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "BareChase.h"
#include "BareRagdoll.h"
#include "Stage.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/physics/Physics.h"
#include "player/tools/GravityGunRaycast.h"

namespace bench {
namespace {

using benchmark::State;
using player::GravityGunRaycast;

constexpr int kBrawlFrames = 15 * 60;
constexpr int kRagdollFrames = 2 * 60;
constexpr int kSpawns = 300;
constexpr int kAllFights = 20;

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

BENCHMARK(Brawl)->Arg(100)->Arg(300)->Arg(1000)->Iterations(kBrawlFrames);
BENCHMARK(BareBrawl)->Arg(100)->Arg(300)->Arg(1000)->Iterations(kBrawlFrames);
BENCHMARK(Ragdolls)->Arg(100)->Iterations(kRagdollFrames);
BENCHMARK(BareRagdolls)->Arg(100)->Iterations(kRagdollFrames);
BENCHMARK(Spawn)->Iterations(kSpawns);
BENCHMARK(AllFight)->Arg(300)->Iterations(kAllFights);

}
}
