/*
 * Runs the built program as a separate process, one small shell script at a time, and judges it by
 * its exit status, its output and the files it leaves behind. Each test gets a fresh folder, which
 * is the script's working directory and, unless `data` says otherwise, where the game saves. Run
 * must come before Read, since it fills `output` anew each time. The window test also plays the
 * same scene inside the test process, to learn where the player starts and where to click.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ui/Ui.h"
#include "support/Playtest.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The real program, started from a shell in a fresh folder.
class Program : public testing::Test {
protected:
    /// In `script`, `game` is the program, saving to that folder or to `$data`. Returns the script's exit status.
    int Run(std::string_view script, std::string_view shell = "env -u DISPLAY -u WAYLAND_DISPLAY bash") {
        // The link leads to the running test binary, so the program is expected in the same folder
        // as the tests.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("tumbleyard");
        // With `exec` the program takes the shell's place. A plain `game` therefore ends the
        // script with the program's own status, and after `game &` the program itself is `$!`, so
        // `kill` reaches it directly. Doubled braces come out single after formatting.
        folder.Write("script", fmt::format("game() {{ exec '{}' --data-dir ${{data:-.}} \"$@\"; }}\n{}\n",
                                           program.string(), script));
        const std::string command = fmt::format("cd '{}' && {} script >output 2>&1", folder.Path().string(), shell);
        const int status = std::system(command.c_str());
        // The raw result is a wait status, not an exit code. Anything but a normal exit gives -1,
        // which passes neither a check for 0 nor one for more than 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(std::string_view file) const {
        std::ostringstream text;
        text << std::ifstream(folder.Path() / file).rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(Program, SaysWhatIsWrongAndFails) {
    folder.Write("broken/config.yaml", "world: {scenes: [Only]}");
    // The unknown type's name begins at column 25 of the first line, which is the place one of the
    // cases below expects to be reported.
    folder.Write("broken/scenes/Only.yaml", "objects: [{components: [Nonsense]}]");
    const std::pair<const char*, const char*> cases[] = {
        {"game --scene Moon --frames 1", "Menu, Meadow"},
        {"game --size 1280", "--size"},
        {"game --size 0x720", "--size"},
        {"game --frames 0", "--frames"},
        {"game --fly", "--fly"},
        {"game --scene Meadow --frames 1 --command Player:Dance", "no command 'Player:Dance'"},
        {"game --frames 1 --screenshot script/picture.png", "script"},
        {"game --content broken --frames 1", "Only.yaml:1:"},
        {"game --content broken --check-content", "scenes/Only.yaml:1:25: expected a component type"},
        {"game --content nowhere --check-content", "nowhere"},
    };
    for (const auto& [script, complaint] : cases) {
        SCOPED_TRACE(script);
        EXPECT_GT(Run(script), 0);
        EXPECT_THAT(Read("output"), HasSubstr(complaint));
    }
}

TEST_F(Program, ComplainsOnceOfAMissingDisplayOrGLOrAnUnwritableFolder) {
    // Counting newlines over the whole output makes a second complaint, or any other chatter, fail
    // the test.
    const auto isOneLineWith = [](const char* words) {
        return testing::AllOf(HasSubstr(words), testing::Contains('\n').Times(1));
    };
    EXPECT_GT(Run("game"), 0);
    EXPECT_THAT(Read("output"), isOneLineWith("no display"));
    // With no EGL driver to be found, no GL context can be made even off screen.
    EXPECT_GT(Run("__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere.json game --frames 1 --screenshot picture.png"), 0);
    EXPECT_THAT(Read("output"), isOneLineWith("OpenGL ES 3.0 is not available"));
    // `script` is a plain file, so no folder can be made under it. The game must still play its 60
    // frames and exit with 0.
    EXPECT_EQ(Run("data=script/folder game --scene Meadow --frames 60"), 0);
    EXPECT_THAT(Read("output"), isOneLineWith("cannot be saved"));
}

TEST_F(Program, TakesAScreenshotWithNoDisplayAndNoWord) {
    EXPECT_EQ(Run("game --scene Meadow --frames 5 --size 320x200 --screenshot picture.png"), 0);
    EXPECT_EQ(Read("output"), "");
    const std::string png = Read("picture.png");
    ASSERT_GT(png.size(), 10'000U);
    // A PNG stores these as big-endian 32-bit numbers: 0x0140 is 320 and 0xc8 is 200. The length
    // of 8 is given because the text has zero bytes in it, which would otherwise end it at once.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xc8", 8));  // its width and height
}

TEST_F(Program, PlaysOnAfterOneWarningWhereItCannotSave) {
    for (const char* file : {"preferences.db", "analytics.jsonl", "tumbleyard.log"}) {
        // The links point into folders that do not exist, so opening these files for writing fails
        // although the folder itself can be written to.
        fs::create_symlink("nowhere/at/all", folder.Path() / file);
    }
    EXPECT_EQ(Run("game --scene Meadow --frames 60"), 0);
    EXPECT_THAT(Read("output"), testing::MatchesRegex("warning: Progress cannot be saved[^\n]*\n"));
}

TEST_F(Program, RealKeysAndMouseMoveThePlayerInAResizedWindow) {
    Playtest rehearsal({.scene = "Meadow", .screenSize = {640, 360}});
    const Vec3 start = rehearsal.Player().Position();
    // The height counts up from the screen's bottom edge, whereas xdotool counts down from the
    // window's top. A button centre at 60 is thus clicked at 480 - 60 = 420.
    const Vec2 jetpack = rehearsal.Get<Ui>().ScreenRectOf(rehearsal.Find("JetpackButton")).value().Center();

    // The window is made 240 pixels taller, so the screen's bottom edge lies 480 from its top.
    const std::string script = fmt::format(R"(
        game --scene Meadow --size 640x360 &
        until grep -qs 'window is open' tumbleyard.log; do kill -0 $! || exit 1; sleep 0.1; done
        window=$(xdotool search --name Tumbleyard)
        xdotool windowsize $window 640 600 windowfocus $window mousemove --window $window 320 300 sleep 1
        xdotool key n sleep 1  # answers the consent question
        xdotool keydown w sleep 1 keyup w
        xdotool mousedown 3 sleep 1 mousemove_relative 120 0 sleep 0.5 mousemove_relative 120 0 sleep 1 mouseup 3 sleep 1
        xdotool mousemove --window $window {:.0f} {:.0f} mousedown 1 sleep 2
        kill $! && wait $!)",
                                           jetpack.x, 480 - jetpack.y);
    // The script ends by waiting for the program it has just told to stop, so a status of 0 also
    // means that the program quits in good order when asked to.
    ASSERT_EQ(Run(script, "xvfb-run --auto-servernum env -u WAYLAND_DISPLAY bash"), 0) << Read("output");

    const std::string log = Read("tumbleyard.log");
    Vec3 eye{0};
    float heading = 0;
    // If the words are missing, `find` gives a huge position. Capping it at the log's size leaves
    // an empty string to scan, so the assertion below fails and prints the log.
    const char* lastWords = log.c_str() + std::min(log.find("camera at"), log.size());
    ASSERT_EQ(std::sscanf(lastWords, "camera at %f %f %f heading %f", &eye.x, &eye.y, &eye.z, &heading), 4) << log;
    EXPECT_GT(eye.z, start.z + 0.5F);
    EXPECT_GT(eye.y, start.y + 2);
    // The two drags of 120 pixels make 240, which should come to 40 degrees, a sixth of a degree
    // for each pixel.
    EXPECT_NEAR(heading, 40, 1);
}

}
}
