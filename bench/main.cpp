/*
 * Runs the benchmarks and sets their figures beside a table of goals. The reporter gets the runs
 * as they end, passes them on to the library's console output and keeps the lowest value under
 * names such as "Brawl/100" or "Draw/100 calls". After the last run the library calls Finalize,
 * which looks up the names of each goal. Goals and benchmarks are thus tied by spelling alone.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/device/Heap.h"

namespace {

/// A figure is a benchmark's time in milliseconds, or one of its counters. It should be no more than so many times
/// the yardstick or, where there is none, no more than the number itself.
struct Goal {
    std::string_view figure;
    double atMost;
    std::string_view yardstick{};
};

// In milliseconds: 1000 / 30.
constexpr double kThirtyASecond = 33.3;

constexpr std::array kGoals{
    Goal{"Brawl/100", 1.5, "BareBrawl/100"},
    Goal{"Brawl/300", 1.5, "BareBrawl/300"},
    Goal{"Brawl/1000", 1.5, "BareBrawl/1000"},
    Goal{"Ragdolls/100", 1.3, "BareRagdolls/100"},
    Goal{"Heap/brawlers", 1.5, "UncoveredHeap/brawlers"},
    Goal{"Heap/brawlers worst", 1.5, "UncoveredHeap/brawlers worst"},
    Goal{"Heap/mixed", 1.5, "UncoveredHeap/mixed"},
    Goal{"Heap/mixed worst", 1.5, "UncoveredHeap/mixed worst"},
    Goal{"FightToTheDeath/300 worst", 5, "Ragdolls/100"},
    Goal{"Spawn", 0.25, "Brawl/300"},
    Goal{"AllFight/300", 10, "Brawl/300"},
    Goal{"Memory/300 KB", 64},
    Goal{"Draw/100", kThirtyASecond},
    Goal{"Draw/300 calls", 1.1, "Draw/100 calls"},
    Goal{"Launch", 1000},
    Goal{"Load/Meadow", 500},
    Goal{"Load/Town", 500},
    Goal{"Load/Fortress", 500},
};

/// Ends the usual table with the figures beside their goals. Of repeated runs the best counts.
class GoalReporter final : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Means, medians and other aggregates are left out, since Note picks the best run
            // itself.
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& size = run.run_name.args;
            // Suffixes for repeats or threads are not taken over, so the goals need not spell them
            // out.
            const std::string name = run.run_name.function_name + (size.empty() ? "" : "/" + size);
            // The time type is empty unless the benchmark asked for real or manual time.
            Note(name, run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime());
            for (const auto& [counter, value] : run.counters) Note(fmt::format("{} {}", name, counter), value);
        }
    }

    void Finalize() override {
        GetOutputStream() << '\n';
        for (const Goal& goal : kGoals) {
            const auto figure = _figures.find(goal.figure);
            const auto yardstick = _figures.find(goal.yardstick);
            // A filter on the command line may leave a benchmark out; its goals then get no line.
            if (figure == _figures.end() || yardstick == _figures.end()) continue;
            // 12 ms against a yardstick of 10 ms gives 1.2, within a goal of 1.5; with no
            // yardstick it is 12 / 1.
            const double result = figure->second / yardstick->second;
            GetOutputStream() << fmt::format("{:<26} {:7.2f} {} {:<17} at most {}{}\n", goal.figure, result,
                                             goal.yardstick.empty() ? ' ' : 'x', goal.yardstick, goal.atMost,
                                             result > goal.atMost ? "  MISSED" : "");
        }
    }

private:
    void Note(const std::string& figure, double value) {
        double& best = _figures.try_emplace(figure, value).first->second;
        best = std::min(best, value);
    }

    std::map<std::string, double, std::less<>> _figures{{"", 1}};  // no yardstick is one of length 1
};

}

int main(int argc, char** argv) {
    platform::PrepareHeap();
    // Goals without a yardstick, such as 500 for "Load/Town", count on this unit.
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
