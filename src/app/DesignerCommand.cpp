/*
 * Finds the component that offers a designer's command and runs it, gathering on the way what to
 * list if none does.
 */
#include "app/DesignerCommand.h"

#include <stdexcept>

#include "Prelude.h"

namespace app {

void RunDesignerCommand(const Scene& scene, std::string_view command) {
    constexpr auto kCommand = TypeSchema::CallKind::Command;
    // "Gate/Lever:Open" gives the path "Gate/Lever" and the title "Open"; without a colon the
    // title is empty.
    const size_t colon = command.find(':');
    const std::string_view path = command.substr(0, colon);
    const std::string_view title = colon != std::string_view::npos ? command.substr(colon + 1) : "";

    std::string offered;
    for (Component* component : scene.FindComponents<Component>(Search::IncludeInactive)) {
        // The first component that accepts the title ends the search.
        if (component->Object().MatchesPath(path) && component->Call(kCommand, title)) return;
        for (const std::string_view name : component->Type().GetSchema().CallNames(kCommand)) {
            offered += fmt::format("\n  {}:{}", component->Object().Path(), name);
        }
    }
    throw std::invalid_argument(fmt::format("there is no command '{}'; {} offers:{}", command, scene.Name(),
                                            offered.empty() ? " none" : offered));
}

}
