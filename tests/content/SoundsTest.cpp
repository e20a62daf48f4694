/*
 * Measures the samples of every built sound for peak, loudness, offset from zero and the step
 * between its end and its start. Levels are in decibels below the full scale of 16-bit samples, so
 * they are negative and quieter is lower. ClipsIn finds the clips by walking the built content on
 * disk and loads them through the test world, which has to outlive them.
 */
#include <cmath>
#include <numeric>
#include <set>

#include "platform/assets/BuiltContent.h"
#include "platform/audio/AudioClip.h"
#include "support/TestWorld.h"

namespace support {
namespace {

constexpr double kFullScale = 32768;

// Half of full scale, 16384, gives about -6. Silence gives minus infinity, which passes any upper
// limit.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / kFullScale); }

/// The root mean square of the loudest tenth of a second, in decibels.
double Loudness(const std::vector<std::int16_t>& samples, int sampleRate) {
    // At 44100 samples a second the window is 4410 samples. A clip shorter than that is still
    // divided by the whole window, and so counts as quieter.
    const size_t window = sampleRate / 10;
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // Dropping the sample that has just left the window keeps a running sum, so each step
        // costs the same whatever the window's size. The squares are whole numbers, which a double
        // adds and subtracts here without rounding.
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return Decibels(std::sqrt(most / static_cast<double>(window)));
}

class Sounds : public testing::Test {
protected:
    std::vector<const AudioClip*> ClipsIn(std::string_view folder) {
        std::vector<const AudioClip*> clips;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BuiltContent() / folder)) {
            if (entry.path().extension() != AudioClip::kExtension) continue;
            const auto path = entry.path().lexically_relative(BuiltContent()).replace_extension();
            clips.push_back(&_world->GetContent().Load<AudioClip>(path.string()));
        }
        // With no clips the callers' loops would check nothing and still pass.
        EXPECT_FALSE(clips.empty());
        return clips;
    }

private:
    TestWorld _world;
};

TEST_F(Sounds, NoneClipsOrStandsOutOrClicksWhereItEnds) {
    for (const AudioClip* clip : ClipsIn("sounds")) {
        SCOPED_TRACE(clip->Path());
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating happens as an int, so a lowest sample of -32768 becomes 32768 without overflow.
        // The limit of -1 is a peak of about 29,200.
        EXPECT_LT(Decibels(std::max<int>(highest, -lowest)), -1);
        EXPECT_THAT(Loudness(samples, clip->SampleRate()), testing::AllOf(testing::Gt(-38), testing::Lt(-9)));
        const double offset =
            std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
        EXPECT_LT(Decibels(std::abs(offset)), -50);

        // A loop runs on into its own start, and any other sound starts and ends at rest: either way, no step.
        constexpr size_t kNearSeam = 100;
        int steepest = 0;
        // This reads 100 samples from each end, so a clip must have at least that many.
        for (size_t index = 1; index < kNearSeam; ++index) {
            const size_t fromEnd = samples.size() - index;
            steepest = std::max({steepest, std::abs(samples[index] - samples[index - 1]),
                                 std::abs(samples[fromEnd] - samples[fromEnd - 1])});
        }
        // With a steepest step of 40 near the ends, a jump of 80 from last sample to first passes
        // and 81 fails.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepest);
    }
}

TEST_F(Sounds, TheSingersStayInStepForEver) {
    std::set<double> durations;
    for (const AudioClip* clip : ClipsIn("sounds/singers")) durations.insert(clip->Duration());
    // Equal durations collapse into one entry, so any difference leaves a second. Loops of unequal
    // length would drift further apart with every repeat.
    EXPECT_EQ(durations.size(), 1);
}

}
}
