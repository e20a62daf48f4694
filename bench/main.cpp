#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <string>

namespace {

/// One benchmark should take no more than so many times another.
struct Goal {
    const char* measured;
    const char* yardstick;
    double atMost;
};

constexpr std::array kGoals{
    Goal{"Brawl/100", "BareBrawl/100", 2.5},   Goal{"Brawl/300", "BareBrawl/300", 2.5},
    Goal{"Brawl/1000", "BareBrawl/1000", 2.5}, Goal{"Ragdolls/100", "BareRagdolls/100", 2},
    Goal{"Spawn", "Brawl/300", 0.25},          Goal{"AllFight/300", "Brawl/300", 10},
};

/// Ends the usual table with the ratios of processor time. Of repeated runs the quickest counts.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& size = run.run_name.args;
            const std::string name = run.run_name.function_name + (size.empty() ? "" : "/" + size);
            double& best = _times.try_emplace(name, run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override {
        GetOutputStream() << '\n';
        for (const Goal& goal : kGoals) {
            if (!_times.contains(goal.measured) || !_times.contains(goal.yardstick)) continue;
            const double ratio = _times[goal.measured] / _times[goal.yardstick];
            GetOutputStream() << fmt::format("{:<13} {:5.2f} x {:<17} (at most {}){}\n", goal.measured, ratio,
                                             goal.yardstick, goal.atMost, ratio > goal.atMost ? "  TOO SLOW" : "");
        }
    }

private:
    std::map<std::string, double> _times;
};

}

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
