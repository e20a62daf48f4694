#include <fstream>

#include "platform/device/Preferences.h"
#include "platform/outside/Consent.h"
#include "platform/outside/LocalServices.h"
#include "platform/outside/ServiceKeys.h"
#include "support/LoggedLines.h"
#include "support/LoggedWarnings.h"
#include "support/ReportedEvents.h"
#include "support/TestWorld.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LocalAnalytics, KeepsTheLatestEventsOfAllLaunchesInBoundedFiles) {
    const TempFolder data;
    const std::string parameters = R"({"padding":")" + std::string(10'000, 'x') + "\"}";
    // Each launch opens the same file anew, so the limit has to hold across launches. Seven events
    // of about 10 kB in 30 launches come to some 2.1 MB.
    for (int launch = 0; launch < 30; ++launch) {
        LocalAnalytics analytics(data.Path() / "analytics.jsonl");
        analytics.Activate({});
        for (int event = 0; event < 7; ++event) analytics.ReportEvent("Long", parameters);
        analytics.ReportEvent("Launch" + std::to_string(launch), {});
    }

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) bytes += file.file_size();
    // A total above one file's limit shows that older events are kept beside the newest, and twice
    // the limit is the most that may pile up.
    EXPECT_GT(bytes, LocalAnalytics::kMaxFileBytes);
    EXPECT_LE(bytes, 2 * LocalAnalytics::kMaxFileBytes);
    EXPECT_EQ(ReportedEvents(data.Path()).back(), "Launch29");
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsGivenUpWithOneLogLine) {
    const TempFolder data;
    // The first path lies in a folder that doesn't exist, so opening fails. On Linux /dev/full can
    // be opened, but writes to it fail for want of space.
    for (const auto& file : {data.Path() / "missing/analytics.jsonl", std::filesystem::path("/dev/full")}) {
        const LoggedLines logged;
        LocalAnalytics analytics(file);
        analytics.Activate({});
        analytics.ReportEvent("First", {});
        analytics.ReportEvent("Second", {});
        EXPECT_EQ(logged.lines.size(), 1) << file;
    }
}

class RemoteConfigTest : public testing::Test {
protected:
    // The stream is a temporary, so the text is flushed and the file closed before the next fetch
    // reads it.
    void Publish(std::string_view yaml) { std::ofstream(world.DataFolder() / "remote-config.yaml") << yaml; }

    // Holds a task to its timing: not finished when it is returned, done after exactly one step.
    void Finish(const Task& task) {
        EXPECT_TRUE(task.IsRunning());
        world.Step();
        EXPECT_EQ(task.Status(), TaskStatus::Done);
    }

    // With the default of 0 the file is read again; a larger value lets a recent fetch answer
    // instead.
    FetchStatus Fetch(int cacheSeconds = 0) {
        Finish(remote.Fetch(std::chrono::seconds(cacheSeconds)));
        return remote.LastFetch().status;
    }

    TestWorld world;
    RemoteConfig& remote = world->Get<RemoteConfig>();
};

TEST_F(RemoteConfigTest, FetchedValuesLieOverTheDefaultsOnceActivated) {
    EXPECT_EQ(Fetch(), FetchStatus::Success) << "without a file";
    Publish("# nothing yet");
    EXPECT_EQ(Fetch(), FetchStatus::Success);

    // The number is 2^53 + 1, which a double can't hold, so reading it as floating point would
    // change its last digit. The unknown key with a list must not spoil the fetch.
    Publish("{ad_timer_max_android: 9007199254740993, need_banner_android: false, for_a_later_version: [1]}");
    // The previous fetch is younger than an hour, so this one succeeds without seeing the new
    // file, and activating it leaves the default of 45.
    EXPECT_EQ(Fetch(3600), FetchStatus::Success);
    Finish(remote.ActivateFetched());
    EXPECT_EQ(remote.GetInteger("ad_timer_max_android"), 45) << "from the cache";

    EXPECT_EQ(Fetch(), FetchStatus::Success);
    // Fetched but not yet activated, so the default still shows.
    EXPECT_TRUE(remote.GetBoolean("need_banner_android"));
    Finish(remote.ActivateFetched());
    EXPECT_FALSE(remote.GetBoolean("need_banner_android"));
    EXPECT_EQ(remote.GetInteger("ad_timer_max_android"), 9007199254740993);
    EXPECT_EQ(remote.GetInteger("ad_timer_start_value_android"), 25);
    EXPECT_EQ(remote.GetInteger("unknown"), 0);
}

TEST_F(RemoteConfigTest, ABadFileIsAFailedFetchAndChangesNothing) {
    // Besides broken syntax these are values of the wrong type, an empty one, an integer too large
    // for 64 bits, and a list in place of a map.
    for (const char* mistake : {"ad_timer_max_android: [", "ad_timer_max_android: soon", "ad_timer_max_android: 1.5",
                                "ad_timer_max_android: true", "ad_timer_max_android: '7'", "ad_timer_max_android:",
                                "ad_timer_max_android: 99999999999999999999", "need_banner_android: 1", "- item"}) {
        SCOPED_TRACE(mistake);
        const LoggedWarnings warnings;
        // The first line is valid, and its 3 must not get through either: one mistake rejects the
        // whole file and the default of 20 stays.
        Publish(fmt::format("general_ad_delay_android: 3\n{}", mistake));
        EXPECT_EQ(Fetch(), FetchStatus::Failure);
        EXPECT_THAT(warnings.messages, ElementsAre(HasSubstr("remote-config.yaml:")));
        Finish(remote.ActivateFetched());
        EXPECT_EQ(remote.GetInteger("general_ad_delay_android"), 20);
    }
}

TEST(LocalAttribution, GoesByTheStoredConsentAndNeverLogsItsKey) {
    TestWorld world;
    const std::string& key = world->GetContent().Settings<ServiceKeys>().attribution;
    // Opened before the instance is asked for, so a line logged while it is made would be caught
    // too.
    const LoggedLines log;
    AttributionInstance& instance = world->Get<Attribution>().InstanceFor(key);
    for (const Consent consent : {Consent::Accepted, Consent::Denied, Consent::Undefined}) {
        StoreConsent(world->Get<Preferences>(), consent);
        // The same instance is asked after each change, so it has to read the stored consent anew;
        // undefined counts as no.
        EXPECT_EQ(instance.CheckConsent(), consent == Consent::Accepted);
    }

    instance.OptIn();
    // Connecting through a second lookup adds no line, so the opt-in is the only one logged.
    world->Get<Attribution>().InstanceFor(key).Connect();
    EXPECT_THAT(log.lines, ElementsAre(testing::AllOf(HasSubstr("opted in"), testing::Not(HasSubstr(key)))));
}

TEST(ServiceKeys, OneOfTheWrongFormIsAContentErrorThatDoesNotShowIt) {
    TestWorld world;
    for (const char* keys : {"analytics: SECRET", "attribution: SECRET"}) {
        // The error has to be raised, yet its message must not repeat the value that was refused.
        EXPECT_THAT([&] { world.Asset<ServiceKeys>(keys); },
                    testing::ThrowsMessage<ContentError>(testing::Not(HasSubstr("SECRET"))));
    }
}

TEST(LocalStoreReview, GivesATicketOnALaterFrameUnlessOffline) {
    TestWorld world;
    for (const bool isOnline : {true, false}) {
        world.Host().isOnline = isOnline;
        const auto manager = world->Get<StoreReview>().CreateManager();
        EXPECT_TRUE(manager->RequestReviewFlow().IsRunning());
        // The task returned above is not kept; the answer is read from the manager after the step.
        world.Step();
        EXPECT_EQ(manager->Answer().ticket.has_value(), isOnline);
        EXPECT_EQ(manager->Answer().error == ReviewError::None, isOnline);
    }
}

TEST(LocalAppServices, AnswersOnALaterFrameAndOnlyToWhoIsStillThere) {
    TestWorld world;
    std::vector<AppServicesStatus> answers;
    const auto note = [&](AppServicesStatus status) { answers.push_back(status); };
    WorldMember staying(*world);
    world->Get<AppServices>().CheckDependencies(staying, note);
    {
        // Gone at the end of this block, before the answers are due, so its callback must not run
        // and only one answer arrives.
        WorldMember leaving(*world);
        world->Get<AppServices>().CheckDependencies(leaving, note);
    }
    // Nothing is answered within the call itself.
    EXPECT_TRUE(answers.empty());
    world.Step(2);
    EXPECT_THAT(answers, ElementsAre(AppServicesStatus::Available));
}

}
}
