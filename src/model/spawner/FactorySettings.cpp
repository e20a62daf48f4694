/*
 * Declares the fields of the spawner's settings with their bounds, and rejects settings whose root
 * templates lack what the set-up steps will require. The schema runs ProblemsWithRoots as a check
 * on the whole struct, which asks MissingFromRoot about each entry of Prefabs.
 */
#include "model/spawner/FactorySettings.h"

#include "creatures/badges/CreatedObjectEmoji.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "model/CreatedObject.h"
#include "model/spawner/TemplateContracts.h"
#include "platform/render/ParticleEffect.h"

namespace model {
namespace {

// Collects all problems into one message instead of stopping at the first; an empty string means
// that there are none. The map is unordered, so neither is the list.
std::string ProblemsWithRoots(const FactorySettings& settings) {
    std::vector<std::string> problems;
    for (const auto& [type, root] : settings.Prefabs) {
        // An unset template cannot be inspected, so it is reported as lacking everything.
        const std::string missing = root ? MissingFromRoot(type, *root) : "everything";
        if (missing.empty()) continue;
        // The enumerator's value is the index into the names, so both must keep the same order.
        const std::string_view kind = NamesOf(type).at(static_cast<size_t>(type));
        problems.push_back(fmt::format("the root template of {} lacks {}", kind, missing));
    }
    return fmt::to_string(fmt::join(problems, "; "));
}

}

void FactorySettings::Describe(Schema<FactorySettings>& schema) {
    schema.Field("ExplodeEffect", &FactorySettings::ExplodeEffect).Required();
    schema.Field("SpawnDuration", &FactorySettings::SpawnDuration).AtLeast(0);
    schema.Field("OutlineWidth", &FactorySettings::OutlineWidth).AtLeast(0);
    schema.Field("SpawnEase", &FactorySettings::SpawnEase);
    schema.Field("Prefabs", &FactorySettings::Prefabs).Required();
    schema.Field("CreatedObjectEmojiPrefab", &FactorySettings::CreatedObjectEmojiPrefab).Required();
    schema.Field("CreatedObjectLevelPrefab", &FactorySettings::CreatedObjectLevelPrefab).Required();
    schema.Check(ProblemsWithRoots);
}

void FactorySettings_SO::Describe(Schema<FactorySettings_SO>& schema) {
    schema.Field("FactorySettings", &FactorySettings_SO::FactorySettings).Required();
}

}
