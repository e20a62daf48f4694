/*
 * Tests that preferences survive on disk through reopening, damage, refused writes, competing
 * processes and sudden death. Values change in memory and reach the file on Commit or when the
 * object is destroyed, so the tests open a second Preferences on the same file to see what was
 * really saved. Cases that need other rights, limits or a violent end run in a forked copy, which
 * reports through its exit status and leaves the test process unaffected.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "platform/device/Preferences.h"
#include "support/LoggedWarnings.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Runs `work` as another copy of the game, which succeeds unless an expectation in it fails.
pid_t StartCopy(const std::function<void()>& work) {
    const pid_t copy = fork();
    if (copy != 0) return copy;
    work();
    // _exit skips the destructors of the copied fixture, which would otherwise delete the folder
    // the parent is still using. Objects local to the work have already been destroyed by then.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

bool Succeeds(pid_t copy) {
    int status = 0;
    // The status is zero just for a normal exit with code 0, so a copy killed by a signal counts
    // as failed too.
    return waitpid(copy, &status, 0) == copy && status == 0;
}

class PreferencesOnDisk : public testing::Test {
protected:
    // Declared first because the file's path is built from it, and so destroyed last.
    support::TempFolder folder;
    fs::path file = folder.Path() / "preferences.db";
    support::LoggedWarnings warnings;
};

TEST_F(PreferencesOnDisk, KeepsValuesOfEachTypeUnderKeysOfAnyText) {
    // The s suffix keeps the text after a NUL, so two of these keys differ only beyond it. "1" and
    // "1.0" would collide if keys were compared as numbers.
    const std::string keys[] = {"", "'); DROP TABLE preferences; --", "a\0b"s, "a\0c"s, "Ключ", "\xff\xfe", "1", "1.0"};
    {
        Preferences preferences(file);
        for (const std::string& key : keys) preferences.SetString(key, key + "5");
        preferences.SetInt("money", -7);
        preferences.SetFloat("volume", 1);
    }
    Preferences preferences(file);
    for (const std::string& key : keys) EXPECT_EQ(preferences.GetString(key), key + "5");
    EXPECT_EQ(preferences.GetInt("money"), -7);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);

    // A value stored as another type is not converted; the caller's default comes back.
    EXPECT_EQ(preferences.GetInt("volume", 3), 3);
    EXPECT_EQ(preferences.GetInt("", 3), 3);
    EXPECT_EQ(preferences.GetFloat("money", 3), 3);
    EXPECT_EQ(preferences.GetString("money", "none"), "none");
    EXPECT_EQ(preferences.Increment("deaths"), 1);
    EXPECT_EQ(preferences.Increment("deaths"), 2);
}

TEST_F(PreferencesOnDisk, DeletionsAreSavedInTheirOrder) {
    Preferences preferences(file);
    preferences.SetInt("old", 1);
    preferences.Commit();
    preferences.SetInt("unsaved", 1);
    preferences.DeleteAll();
    preferences.SetInt("new", 1);
    preferences.SetInt("brief", 1);
    preferences.Commit();
    preferences.DeleteKey("brief");
    preferences.Commit();

    // Opened while the first object is still alive, so it sees what Commit wrote and not what a
    // destructor might add.
    const Preferences saved(file);
    for (const char* key : {"old", "unsaved", "brief"}) EXPECT_FALSE(saved.HasKey(key)) << key;
    EXPECT_TRUE(saved.HasKey("new"));
}

TEST_F(PreferencesOnDisk, EveryDamagedFileIsSetAsideUntouched) {
    // The long value makes the file larger than the 4096 bytes that the last case leaves intact.
    Preferences(file).SetString("long", std::string(20'000, 'x'));
    const std::string whole = ReadBytes(file);
    const std::pair<const char*, std::string> cases[] = {
        {"preferences.db.damaged", std::string(500, '?')},
        {"preferences.db.damaged-2", whole.substr(0, whole.size() / 2)},
        {"preferences.db.damaged-3", whole.substr(0, 4096) + std::string(whole.size() - 4096, '?')},
    };
    for (const auto& [aside, bytes] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_EQ(Preferences(file).Increment("launches"), 1);
        // A second opening shows that the replacement file was really saved and is not taken for
        // damaged.
        EXPECT_EQ(Preferences(file).GetInt("launches"), 1);
    }
    for (const auto& [aside, bytes] : cases) EXPECT_EQ(ReadBytes(folder.Path() / aside), bytes) << aside;
    EXPECT_EQ(warnings.messages.size(), std::size(cases));
}

TEST_F(PreferencesOnDisk, AReadOnlyFolderIsReadAndWarnsOnce) {
    Preferences(file).SetInt("money", 5);
    constexpr auto kReadOnly = static_cast<fs::perms>(0555);
    fs::permissions(file, kReadOnly);
    fs::permissions(folder.Path(), kReadOnly);

    EXPECT_TRUE(Succeeds(StartCopy([this] {
        constexpr uid_t kNobody = 65534;  // permissions do not bind root
        // The change of user cannot be undone, which is one reason this runs in a copy.
        ASSERT_TRUE(getuid() != 0 || setuid(kNobody) == 0);
        Preferences preferences(file);
        for (const int money : {6, 7}) {
            // Counting goes on in memory although neither commit can be written.
            EXPECT_EQ(preferences.Increment("money"), money);
            preferences.Commit();
        }
        EXPECT_EQ(warnings.messages.size(), 1u);
    })));
    // Without write permission on the folder its contents could not be removed afterwards.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesOnDisk, AFullDiskWarnsOnceAndSavesWhenThereIsRoom) {
    EXPECT_TRUE(Succeeds(StartCopy([this] {
        Preferences preferences(file);
        // Ignored so that a write over the limit fails with an error; by default the signal would
        // kill the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Lowering just the soft limit lets the process raise it again later.
        const rlimit full{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
        const rlimit roomy{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        for (int frame = 0; frame < 3; ++frame) {
            preferences.Increment("money");
            preferences.Commit();
        }
        setrlimit(RLIMIT_FSIZE, &roomy);
        // Nothing changed since the last failed commit, so this one must carry the three
        // increments kept from before.
        preferences.Commit();
        EXPECT_EQ(warnings.messages.size(), 1u);
    })));
    EXPECT_EQ(Preferences(file).GetInt("money"), 3);
}

TEST_F(PreferencesOnDisk, TwoCopiesOfTheGameKeepBothTheirChanges) {
    constexpr int kFrames = 300;
    const auto play = [this](const char* key) {
        return StartCopy([this, key] {
            Preferences preferences(file);
            for (int frame = 0; frame < kFrames; ++frame) {
                preferences.Increment(key);
                preferences.Commit();
            }
            EXPECT_TRUE(warnings.messages.empty());
        });
    };
    // Both copies are started before either is waited for, so their commits interleave. A copy
    // that wrote back its whole view of the file would wipe out the other's count.
    const pid_t first = play("first");
    const pid_t second = play("second");
    EXPECT_TRUE(Succeeds(first));
    EXPECT_TRUE(Succeeds(second));

    const Preferences saved(file);
    EXPECT_EQ(saved.GetInt("first"), kFrames);
    EXPECT_EQ(saved.GetInt("second"), kFrames);
}

TEST_F(PreferencesOnDisk, AKilledWriterLosesNoCommittedFrameAndLeavesNoHalfOfOne) {
    constexpr int kKills = 40;
    constexpr int kKeysAFrame = 20;
    std::mt19937 random(1);
    for (int round = 0; round < kKills; ++round) {
        int receipts[2];
        ASSERT_EQ(pipe(receipts), 0);
        const pid_t writer = StartCopy([&] {
            Preferences preferences(file);
            // Continues from the last saved frame; on the first round the missing key reads as 0,
            // so frames start at 1.
            for (int frame = preferences.GetInt("key0") + 1;; ++frame) {
                for (int key = 0; key < kKeysAFrame; ++key) preferences.SetInt(fmt::format("key{}", key), frame);
                preferences.Commit();
                // The receipt is sent after Commit returns, so a frame that the parent has read
                // about must be on disk.
                if (write(receipts[1], &frame, sizeof frame) < 0) return;
            }
        });
        // With the parent's write end closed, reading reports the end of the pipe once the writer
        // is dead.
        close(receipts[1]);
        int committed = 0;
        const auto readReceipt = [&] { return read(receipts[0], &committed, sizeof committed) > 0; };
        // Waits for one committed frame, so that the kill does not land before anything was saved.
        ASSERT_TRUE(readReceipt());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(writer, SIGKILL);
        // Reads the remaining receipts until the pipe is empty; at its end the last number read
        // stays in committed.
        waitpid(writer, nullptr, 0);
        while (readReceipt()) continue;
        close(receipts[0]);

        const Preferences saved(file);
        const int frame = saved.GetInt("key0");
        // If the last receipt says 7, the file may hold 8, as the kill can fall between a commit
        // and its receipt.
        ASSERT_TRUE(frame == committed || frame == committed + 1) << frame << " after " << committed;
        // The keys were set together in one frame, so a differing value would mean that half a
        // commit was kept.
        for (int key = 0; key < kKeysAFrame; ++key) ASSERT_EQ(saved.GetInt(fmt::format("key{}", key)), frame);
    }
    EXPECT_TRUE(warnings.messages.empty());
}

}
}
