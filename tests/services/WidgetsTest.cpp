/*
 * Tests of small scripted widgets and services, each built from a short scene description in a
 * fresh TestWorld. Time is moved by hand with Step and Run, and the tests then read what the
 * components show, play or save. Sampling times lie to either side of an expected change, so a
 * check does not depend on the exact frame.
 */
#include <fmt/chrono.h>

#include "platform/audio/Audio.h"
#include "platform/device/Preferences.h"
#include "platform/render/Sprite.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/prompts/SpawnVoice.h"
#include "services/vote/VoteContoller.h"
#include "shell/loading/LoadingPanel.h"
#include "support/TestWorld.h"

namespace support {
namespace {

std::string DateIn(int days) {
    std::tm date = fmt::localtime(std::time(nullptr));
    // The day may leave its month, and mktime carries it over: 30 January plus 3 is day 33, which
    // becomes 2 February.
    date.tm_mday += days;
    // At noon, a clock change of an hour cannot push the result into a neighbouring day.
    date.tm_hour = 12;
    std::mktime(&date);
    return fmt::format("{:%F}", date);
}

TEST(VoteContoller, SharesStayBetweenNothingAndAll) {
    for (int item = 0; item < 3; ++item) {
        TestWorld world({.seed = static_cast<uint64_t>(item)});
        SceneObject& panel = world.Build(R"(
            components: [VoteContoller: {_items: [A, B, C]}]
            children: [{name: A, components: [Text]}, {name: B, components: [Text]}, {name: C, components: [Text]}])");
        const auto shares = [&] {
            std::vector<int> shown;
            for (const Text* label : panel.GetComponentsInChildren<Text>())
                shown.push_back(std::stoi(label->GetText()));
            return shown;
        };
        // The starting shares vary with the seed, so the test checks their range and then counts
        // from what is actually shown.
        std::vector<int> expected = shares();
        EXPECT_NEAR(expected[0], 9, 4);
        EXPECT_NEAR(expected[1], 36, 4);
        auto& vote = panel.Require<services::VoteContoller>();
        vote.ChangeProcent(item);
        ++expected[item];
        // The point comes from the last item, or from the first when the vote is for the last
        // itself.
        --expected[item == 2 ? 0 : 2];
        EXPECT_EQ(shares(), expected);

        // More votes than there are points to win, so the shares must stop at 100 and 0 and not
        // run past them.
        for (int votes = 0; votes < 110; ++votes) vote.ChangeProcent(item);
        expected = {0, 0, 0};
        expected[item] = 100;
        EXPECT_EQ(shares(), expected);
    }
}

TEST(DayCheck, ShowsFromTheStoredDayOn) {
    struct Case {
        std::string stored;
        bool isShown;
        std::string storedAfter;
    };
    // A day that has come, today or 40 days ago, shows the gift, and a later one hides it; each
    // stays stored. Text that is no real date, such as 30 February, is replaced by the day three
    // days from now.
    const Case cases[] = {
        {"", false, DateIn(3)},           {DateIn(1), false, DateIn(1)},    {DateIn(0), true, DateIn(0)},
        {DateIn(-40), true, DateIn(-40)}, {"2020-02-30", false, DateIn(3)}, {"2020-1x-01", false, DateIn(3)},
        {"soon", false, DateIn(3)},
    };
    for (const auto& [stored, isShown, storedAfter] : cases) {
        SCOPED_TRACE(stored);
        TestWorld world;
        auto& saved = world->Get<Preferences>();
        if (!stored.empty()) saved.SetString("Gift_dayCheck", stored);
        const SceneObject& gift = world.Build("{name: Gift, components: [DayCheck: {_daysToActivate: 3}]}");
        world.Step();
        EXPECT_EQ(gift.IsActive(), isShown);
        EXPECT_EQ(saved.GetString("Gift_dayCheck"), storedAfter);
    }
}

TEST(CrossShow, StartsWithTheSecondPictureAndGoesRound) {
    TestWorld world;
    const auto& image = world.Build("components: [Image, CrossShow: {_promos: [sprites/icons/up, sprites/icons/down]}]")
                            .Require<Image>();
    // Half a second in, the checks fall at 0.5, 1.5 and 2.5 seconds, midway between changes that
    // come once a second.
    world.Run(0.5F);
    for (const char* expected : {"down", "up", "down"}) {
        EXPECT_EQ(image.GetSprite()->Name(), expected);
        world.Run(1);
    }
}

TEST(PromoButton, TakesNoTapUntilItHasGrownEachTime) {
    TestWorld world;
    SceneObject& promo = world.Build("components: [Button, ClipPlayer: {clip: animations/ui/wiggle}, PromoButton]");
    // The second round follows a switch off and on, which must start the growth again from small.
    for (int showing = 0; showing < 2; ++showing) {
        world.Run(0.5F);
        EXPECT_FALSE(promo.Require<Button>().Interactable);
        EXPECT_LT(promo.LocalScale().x, 0.9F);
        // 1.1 seconds after showing, by which time growth must be complete.
        world.Run(0.6F);
        EXPECT_TRUE(promo.Require<Button>().Interactable);
        EXPECT_THAT(promo.LocalScale(), IsNear(Vec3(1)));
        promo.SetActive(false);
        promo.SetActive(true);
    }
}

TEST(TextColorAnimation, GoesRoundTheHuesInFourSeconds) {
    TestWorld world;
    const auto& text = world.Build("components: [Text: {color: '#cc333380'}, TextColorAnimation]").Require<Text>();
    // The text starts as red, cc and 33 being 0.8 and 0.2. Every 80 steps take it a third of the
    // way round the hues, so 240 steps make the full four seconds and the fourth check meets green
    // again.
    for (const Vec3 expected : {Vec3(0.2, 0.8, 0.2), Vec3(0.2, 0.2, 0.8), Vec3(0.8, 0.2, 0.2), Vec3(0.2, 0.8, 0.2)}) {
        world.Step(80);
        EXPECT_THAT(Vec3(text.Tint.ToVec4()), IsNear(expected, 0.01F));
    }
    // The colour began half transparent, and the animation leaves it opaque.
    EXPECT_EQ(text.Tint.a, 1);
}

TEST(SpawnVoice, SaysEachHintOnceInTheSystemsLanguage) {
    for (const std::string language : {"ru", "en", "pt", "es", "fr"}) {
        SCOPED_TRACE(language);
        TestWorld world;
        world.Host().language = language;
        world.Build("template: templates/services/voice");
        // French stands for a language without recordings: nothing may play, and the hint must not
        // be marked as said.
        const int spoken = language == "fr" ? 0 : 1;
        const auto heard = [&](std::string_view hint) {
            return world->Get<Audio>().CountPlaying(fmt::format("sounds/hints/{}-{}", hint, language));
        };

        shell::LoadingPanel::LoadingEnd.Raise();
        // The two checks, at 0.9 and 1.1 seconds, enclose the moment at which the hint starts.
        world.Run(0.9F);
        EXPECT_EQ(heard("spawn"), 0);
        world.Run(0.2F);
        EXPECT_EQ(heard("spawn"), spoken);
        EXPECT_EQ(world->Get<Preferences>().HasKey("SpawnVoiceWas"), spoken == 1);

        services::SpawnVoice::Instance->NoMoneyVoice();
        // A second loading must not bring the spawn hint back, while the other hint is still due
        // its first time.
        shell::LoadingPanel::LoadingEnd.Raise();
        world.Run(1.1F);
        EXPECT_EQ(heard("no-money"), spoken);
        EXPECT_EQ(heard("spawn"), 0);
    }
}

}
}
