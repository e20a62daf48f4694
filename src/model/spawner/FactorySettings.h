#pragma once

#include "Prelude.h"
#include "model/CreatedObjectType.h"
#include "model/spawner/PairListDictionary.h"

namespace platform {
class ParticleEffect;
}

namespace creatures {
class CreatedObjectEmoji;
class CreatedObjectLevel;
}

namespace model {

class CreatedObject;

/// The root template of each kind.
using CreatedObjectPrefabs = PairListDictionary<CreatedObjectType, TemplateOf<CreatedObject>>;

/// What the spawner builds from, besides the entry.
struct FactorySettings {
    static void Describe(Schema<FactorySettings>& schema);

    TemplateOf<ParticleEffect> ExplodeEffect;
    float SpawnDuration = 0;  // seconds; props and ramps are measured after half a second, and must be grown by then
    float OutlineWidth = 0;   // shows only until an object's set-up ends
    Ease SpawnEase = Ease::Linear;
    CreatedObjectPrefabs Prefabs;
    TemplateOf<creatures::CreatedObjectEmoji> CreatedObjectEmojiPrefab;
    TemplateOf<creatures::CreatedObjectLevel> CreatedObjectLevelPrefab;
};

/// The asset that holds the spawner's settings.
class FactorySettings_SO final : public Asset {
public:
    static void Describe(Schema<FactorySettings_SO>& schema);

    model::FactorySettings FactorySettings;
};

}
