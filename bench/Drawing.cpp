// What a player waits for. A software renderer works on every core, so these go by the clock on the wall; the CPU
// column is the sum over all threads, and the counter `main` is the game's own thread, which no other core can relieve.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "Stage.h"
#include "Stopwatch.h"
#include "platform/device/Input.h"
#include "platform/render/Renderer.h"
#include "player/tools/GravityGunRaycast.h"

namespace bench {
namespace {

using benchmark::State;

constexpr int kDrawnFrames = 60;
constexpr int kWarmUpFrames = 5;

void ReportMainThread(State& state, const Stopwatch& watch) {
    state.counters["main"] = watch.Milliseconds() / static_cast<double>(state.iterations());
}

/// Whole frames: simulated, posed and drawn, with the controls on top.
void Play(State& state, Stage& stage) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) stage.StepAndDraw();
    const Stopwatch watch;
    for ([[maybe_unused]] auto frame : state) stage.StepAndDraw();
    ReportMainThread(state, watch);
    const FrameCost& cost = stage.GetWorld().Get<Renderer>().LastCost();
    state.counters["calls"] = static_cast<double>(cost.drawCalls);
    state.counters["triangles"] = static_cast<double>(cost.triangles);
}

/// The brawl, from where the player starts: at its edge, with all of it ahead.
void Draw(State& state) {
    Stage stage;
    stage.RaiseArmies(static_cast<int>(state.range(0)));
    player::GravityGunRaycast::OnAllFightAction.Raise();
    stage.Wait(kSecondsToMeet);
    Play(state, stage);
}

void DrawEmpty(State& state, const char* scene) {
    Stage stage(scene);
    stage.Wait(kSecondsToMeet);
    Play(state, stage);
}

/// From nothing to the menu's first picture.
void Launch(State& state) {
    std::optional<Stage> stage;
    const Stopwatch watch;
    for ([[maybe_unused]] auto launch : state) stage.emplace("Menu").StepAndDraw();
    ReportMainThread(state, watch);
}

/// From the menu to a map's first picture, with none of its files read yet.
void Load(State& state, const char* scene) {
    Stage stage("Menu");
    stage.StepAndDraw();
    const Stopwatch watch;
    for ([[maybe_unused]] auto load : state) {
        stage.GetWorld().Scenes().Load(scene);
        stage.StepAndDraw();
    }
    ReportMainThread(state, watch);
}

/// The frames after its first opening, in which the pictures of the toys are taken.
void OpenCatalogue(State& state) {
    Stage stage("Menu");
    stage.StepAndDraw();
    stage.GetWorld().Scenes().Load("Meadow");
    stage.Wait(kSecondsToMeet);
    stage.StepAndDraw();
    Input& input = stage.GetWorld().Get<Input>();
    input.ReportKey("Tab", true);
    double worst = 0;
    for ([[maybe_unused]] auto frame : state) {
        const Stopwatch watch;
        stage.StepAndDraw();
        worst = std::max(worst, watch.Milliseconds());
        input.ReportKey("Tab", false);
    }
    state.counters["worst"] = worst;
}

void Often(benchmark::internal::Benchmark* run) {
    run->Iterations(kDrawnFrames)->MeasureProcessCPUTime()->UseRealTime();
}
void Once(benchmark::internal::Benchmark* run) { run->Iterations(1)->MeasureProcessCPUTime()->UseRealTime(); }

// First, before anything that the process does only once has been done.
BENCHMARK(Launch)->Apply(Once);
BENCHMARK_CAPTURE(Load, Meadow, "Meadow")->Apply(Once);
BENCHMARK_CAPTURE(Load, Town, "Town")->Apply(Once);
BENCHMARK_CAPTURE(Load, Fortress, "Fortress")->Apply(Once);
BENCHMARK(OpenCatalogue)->Apply(Often);
BENCHMARK_CAPTURE(DrawEmpty, Menu, "Menu")->Apply(Often);
BENCHMARK_CAPTURE(DrawEmpty, Meadow, "Meadow")->Apply(Often);
BENCHMARK_CAPTURE(DrawEmpty, Town, "Town")->Apply(Often);
BENCHMARK_CAPTURE(DrawEmpty, Fortress, "Fortress")->Apply(Often);
BENCHMARK_CAPTURE(DrawEmpty, GunRun, "GunRun")->Apply(Often);
BENCHMARK(Draw)->Arg(100)->Arg(300)->Apply(Often);

}
}
