#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "app/ShippedContent.h"
#include "platform/Engine.h"
#include "platform/scene/ContentCheck.h"

namespace app {
namespace {

int CheckContentFolder(const std::filesystem::path& folder) {
    Content content(folder, WithEngineTypes(GameTypes()));
    const ContentError found = CheckContent(content);
    for (const std::string& problem : found.Problems()) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} problems in {}\n", found.Problems().size(), folder.string());
    return found.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
}

int main(int argc, char** argv) {
    CLI::App commandLine("Tumbleyard, a box of painted toys in the sun");
    std::string contentFolder = app::ShippedContent();
    bool checkContent = false;
    commandLine.add_option("--content", contentFolder, "Use another content folder")->check(CLI::ExistingDirectory);
    commandLine.add_flag("--check-content", checkContent, "Load all content, list what is wrong with it, and exit");
    CLI11_PARSE(commandLine, argc, argv);
    return app::CheckContentFolder(contentFolder);
}
