/*
 * Turns the program's arguments into a CommandLine, or into an exit status when there is nothing
 * to run. ParseCommandLine sets the default content folder, AddOptions ties the options to the
 * fields, and the parser then writes to those fields in place. A bad value surfaces as an
 * exception, which becomes a printed message and a status.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>
#include <sstream>

#include "app/Identity.h"
#include "app/ShippedContent.h"

namespace app {
namespace {

constexpr int kLongestSide = 8192;  // pixels

platform::PixelSize ParseSize(const std::string& text) {
    platform::PixelSize size;
    char times = 0;
    std::istringstream stream(text);
    // Having to reach the end refuses "800x600px"; in "800x" the height is missing and the
    // extraction fails.
    const bool isWellFormed = stream >> size.width >> times >> size.height && times == 'x' && stream.eof();
    if (!isWellFormed || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
        // This is a kind of ParseError, so ParseCommandLine catches it like the parser's own.
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WxH with sides of 1 to {}", text, kLongestSide));
    }
    return size;
}

// The options keep references to `into`, which has to outlive the parsing.
void AddOptions(CLI::App& parser, CommandLine& into) {
    parser.set_version_flag("--version", kGameVersion);
    parser.add_option("--scene", into.scene, "Go straight to this scene")->option_text("NAME");
    parser.add_option("--data-dir", into.dataFolder, "Keep progress and the log in this folder")->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&into](const std::string& text) { into.screenSize = ParseSize(text); },
            "The screen's size in pixels; a resized window shows it scaled")
        ->option_text("WxH");
    parser.add_option("--seed", into.seed, "Seed the random source")->option_text("N");
    parser.add_option("--language", into.language, "Stands in for the system's language: en, es, fr, pt, ru, tr...")
        ->option_text("CODE");
    // Left out, the field stays empty, and that is how main.cpp knows that the game is played in a
    // window.
    parser.add_option("--frames", into.frames, "Run N fixed-time frames with no window; fail if an error is logged")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser.add_option("--screenshot", into.screenshot, "Save the last frame as a PNG")->option_text("FILE");
    parser.add_option("--command", into.designerCommands, "Run a designer's command on the loaded scene")
        ->option_text("OBJECT/PATH:TITLE");
    parser.add_option("--content", into.contentFolder, "Use another content folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser.add_flag("--debug-lines", into.debugLines, "Show the lines that components draw for designers");
    parser.add_flag("--check-content", into.checkContent, "Load all content, list what is wrong with it, and exit");
}

}

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
    // Set before parsing, so it stands unless --content replaces it.
    CommandLine commandLine{.contentFolder = ShippedContent()};
    CLI::App parser(fmt::format("{}, a box of painted toys in the sun", kGameName));
    AddOptions(parser, commandLine);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the message and gives 0 for --help and --version, and another number for an
        // error.
        return parser.exit(error);
    }
    return commandLine;
}

}
