/*
 * Plays sources into an in-memory mix and judges them by loudness on the left and right, by clip
 * time and by the number of playing voices. The fixture collects the mixed samples as the world
 * runs; Drone places a looping source, and Hear discards what came before, runs the world and sums
 * up the fresh samples. Each Hear moves the world on by four frames plus its window, which the
 * tests that compare clip times have to allow for. The last two tests cover the voice limit and
 * real speakers without the fixture.
 */
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoiceLimit.h"
#include "support/TestWorld.h"

namespace support {
namespace {

// Levels below this count as silence, which leaves room for tiny residues in the mix.
constexpr float kSilence = 1e-4F;
constexpr std::string_view kEngine = "sounds/vehicles/engine-sport";
constexpr std::string_view kBang = "sounds/impacts/explosion";

struct Heard {
    float left = 0;  // root mean square
    float right = 0;
    float peak = 0;

    float Level() const { return left + right; }
};

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        audio.Listen([this](std::span<const StereoSample> mix) { _mix.insert(_mix.end(), mix.begin(), mix.end()); });
    }

    /// A steady loop that falls silent at 30 units.
    AudioSource& Drone(const Vec3& position, std::string_view clip = kEngine) {
        // The doubled braces are fmt's escape for single ones; just the clip path is filled in.
        SceneObject& object = world.Build(fmt::format(R"(
components:
  - AudioSource: {{clip: {}, loop: true, playOnEnable: true, positional: true, rolloff: Linear, maxDistance: 30}}
)",
                                                      clip));
        object.SetPosition(position);
        return object.Require<AudioSource>();
    }

    const AudioClip* Clip(std::string_view path) { return &world->GetContent().Load<AudioClip>(path); }

    /// Listens for a while, once the latest change has faded in.
    Heard Hear(float seconds = 0.25F) {
        // These frames let a volume or position change settle, and clearing afterwards keeps the
        // transition out of the measurement.
        world.Step(4);
        _mix.clear();
        world.Run(seconds);
        Heard heard;
        for (const auto [left, right] : _mix) {
            // Until the return, left and right hold sums of squares; the root of their mean is
            // taken there. An empty mix would give 0 / 0, a NaN that fails comparisons in either
            // direction.
            heard = {heard.left + left * left, heard.right + right * right,
                     std::max({heard.peak, std::abs(left), std::abs(right)})};
        }
        const auto count = static_cast<float>(_mix.size());
        return {std::sqrt(heard.left / count), std::sqrt(heard.right / count), heard.peak};
    }

    TestWorld world;
    Audio& audio = world->Get<Audio>();
    SceneObject& ears = world.Build("components: [AudioListener: {}]");

private:
    std::vector<StereoSample> _mix;
};

TEST_F(AudioTest, ASourceToTheRightIsLouderOnTheRight) {
    AudioSource& source = Drone({8, 0, 0});
    Heard heard = Hear();
    EXPECT_GT(heard.right, 3 * heard.left + kSilence);

    source.Object().SetPosition({0, 0, 8});
    heard = Hear();
    EXPECT_NEAR(heard.right / heard.left, 1, 0.05);

    ears.SetRotation(AngleAxis(90, kUp));
    heard = Hear();
    // Turned 90 degrees about the up axis, the listener faces right, so what was ahead is now on
    // its left.
    EXPECT_GT(heard.left, 3 * heard.right + kSilence);
}

TEST_F(AudioTest, DistanceAndVolumesSetTheLevel) {
    AudioSource& source = Drone({0, 0, 5});
    const float full = Hear(2).Level();

    source.Object().SetPosition({0, 0, 17.5});
    // Linear rolloff reaches zero at 30, so the ratio is (30 - 17.5) / (30 - 5) = 0.5.
    EXPECT_NEAR(Hear(2).Level() / full, 0.5, 0.02);
    source.Rolloff = Rolloff::Natural;
    EXPECT_NEAR(Hear(2).Level() / full, 0.21, 0.02);
    source.Object().SetPosition({0, 0, 30});
    EXPECT_LT(Hear().Level(), kSilence);

    source.Object().SetPosition({0, 0, 5});
    source.Volume = 0.5;
    audio.ListenerVolume = 0.5;
    // The source's volume and the listener's multiply: 0.5 * 0.5 = 0.25. At 5 units the natural
    // rolloff is as loud as the linear one, so the first measurement still serves as the
    // reference.
    EXPECT_NEAR(Hear(2).Level() / full, 0.25, 0.02);
}

TEST_F(AudioTest, TheListenerSwitchedOnLastHears) {
    Drone({100, 0, 0});
    SceneObject& vehicleCamera = world.Build("{position: [100, 0, 5], components: [AudioListener: {}]}");
    // The first listener is 100 units from the drone and hears nothing; the new one is 5 units
    // away. Switching it off hands hearing back to the first.
    EXPECT_GT(Hear().Level(), kSilence);
    vehicleCamera.SetActive(false);
    EXPECT_LT(Hear().Level(), kSilence);
}

TEST_F(AudioTest, ALoopKeepsTimeOutOfEarshotAndRestartsWhenSwitchedOffAndOn) {
    // This voice speaks at its start and at 3.9 s, and is silent between.
    AudioSource& source = Drone({0, 0, 100}, "sounds/voices/mumble");
    world.Run(2);
    source.Object().SetPosition({0, 0, 3});
    // The window covers about 2.1 to 3.6 s of the clip. Had the loop waited or restarted on coming
    // into earshot, its opening words would be heard here.
    EXPECT_LT(Hear(1.5).Level(), kSilence);
    EXPECT_GT(Hear(1).Level(), kSilence);
    world.Run(1.5);
    // Asserted because the next step proves a restart by sound, which needs silence beforehand.
    ASSERT_LT(Hear().Level(), kSilence);

    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_GT(Hear().Level(), kSilence);
    // Hear took four frames and 0.25 s, about 0.32 s since the restart.
    EXPECT_NEAR(source.Time(), 0.3, 0.02);
    EXPECT_EQ(audio.CountPlaying("sounds/voices/mumble"), 1);
}

TEST_F(AudioTest, PitchIsSpeedAndNoPitchIsSilence) {
    AudioSource& source = Drone({0, 0, 3});
    source.Pitch = 0.5;
    world.Run(1);
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    // A negative pitch is treated like zero: the clip holds its place instead of playing
    // backwards.
    for (const float pitch : {0.0F, -0.01F}) {
        source.Pitch = pitch;
        EXPECT_LT(Hear().peak, kSilence);
        EXPECT_NEAR(source.Time(), 0.5, 0.02);
    }
    source.Pitch = 1;
    EXPECT_GT(Hear().Level(), kSilence);
}

TEST_F(AudioTest, OneShotsOverlapOutliveTheirSourceAndEnd) {
    auto& source = ears.AddComponent<AudioSource>();
    source.PlayOneShot(Clip(kBang));
    // Stop ends one-shots as well, in contrast to destroying the source below, which leaves them
    // playing.
    source.Stop();
    EXPECT_LT(Hear().Level(), kSilence);

    source.PlayOneShot(Clip(kBang));
    source.PlayOneShot(Clip(kBang));
    source.PlayOneShot(nullptr);
    source.Destroy();
    EXPECT_GT(Hear().Level(), kSilence);
    // Counts the two real shots; the null clip was ignored.
    EXPECT_EQ(audio.CountPlaying(kBang), 2);
    world.Run(2);
    EXPECT_EQ(audio.CountPlaying(kBang), 0);
}

TEST_F(AudioTest, AClipEndsWithItselfOrWithItsSource) {
    AudioSource& once = Drone({0, 0, 3});
    once.Loop = false;
    world.Run(2.1F);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_LT(Hear().Level(), kSilence);

    AudioSource& doomed = Drone({0, 0, 3});
    EXPECT_GT(Hear().Level(), kSilence);
    // Unlike a one-shot, the source's own clip ends along with its object.
    doomed.Object().Destroy();
    EXPECT_LT(Hear().Level(), kSilence);
}

TEST_F(AudioTest, APauseHoldsAllButWhatPlaysOverIt) {
    AudioSource& source = Drone({0, 0, 3});
    world.Run(0.5);
    audio.Paused = true;
    EXPECT_LT(Hear().Level(), kSilence);
    auto& advert = ears.AddComponent<AudioSource>();
    advert.PlaysWhilePaused = true;
    advert.PlayOneShot(Clip(kBang));
    EXPECT_GT(Hear().Level(), kSilence);

    audio.Paused = false;
    world->Get<Device>().SetInBackground(true);
    world.Run(3);
    // The clip has stood at 0.5 s through the pause and the background alike.
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    world->Get<Device>().SetInBackground(false);
    EXPECT_GT(Hear().Level(), kSilence);
    // The background also held the advert, which plays through an ordinary pause: in the 3 s spent
    // there the explosion would otherwise have ended.
    EXPECT_EQ(audio.CountPlaying(kBang), 1);
}

TEST_F(AudioTest, InACrowdTheNearestIsHeardAndNothingClips) {
    // At 29 of 30 units each drone has about a twenty-fifth of the near one's level, but a
    // thousand mixed together would drown it. The right side can win only if most are left out.
    for (int index = 0; index < 1000; ++index) Drone({-29, 0, 0});
    Drone({4, 0, 0});
    const Heard crowd = Hear();
    EXPECT_GT(crowd.right, 2 * crowd.left);

    auto& source = ears.AddComponent<AudioSource>();
    for (int index = 0; index < 50; ++index) {
        for (const char* clip :
             {"impacts/explosion", "impacts/explosion-small", "weapons/cannon", "voices/boss-roar"}) {
            source.PlayOneShot(Clip(std::string("sounds/") + clip));
        }
    }
    const Heard din = Hear(1);
    EXPECT_GT(din.peak, 0.8);
    // Two hundred shots start together, so their plain sum would go far beyond full scale; the
    // small excess allows for rounding.
    EXPECT_LE(din.peak, 1.0001);
}

TEST_F(AudioTest, TheVoiceLimitKeepsTheLoudestAndFewOfOneClip) {
    const AudioClip* bang = Clip(kBang);
    std::vector<Voice> voices{{.id = 1, .clip = bang, .position = 0.9 * bang->Duration(), .gain = 1},
                              {.id = 2, .clip = bang, .gain = 0.3F}};
    for (std::uint64_t id = 10; id < 20; ++id) voices.push_back({.id = id, .clip = Clip(kEngine), .loop = true});

    KeepBestHeard(voices, kMaxVoicesOfOneClip + 1);
    std::vector<std::uint64_t> kept;
    for (const Voice& voice : voices) kept.push_back(voice.id);
    // The four engines are as many as one clip may have, which leaves one place of the five. Voice
    // 2 gets it over voice 1 despite its lower gain, because voice 1 has played 90 % of its clip.
    EXPECT_THAT(kept, testing::ElementsAre(10, 11, 12, 13, 2));
}

TEST(Speakers, OpenWithoutDriverNoiseWhetherOrNotThereAreAny) {
    // The capture works on the process's error stream itself, so it also catches what sound
    // libraries print. The text written afterwards shows that the stream still works once the
    // device has been opened.
    testing::internal::CaptureStderr();
    Audio audio(AudioOutput::Speakers);
    audio.Update(TestWorld::kFrame);
    fmt::print(stderr, "still open");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still open");
}

}
}
