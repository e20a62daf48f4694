/*
 * Finds the CreatedObject_SO entries of the content, makes a seed from an entry's path, and saves
 * a progress with the countdowns and adverts done.
 */
#include "support/Catalogue.h"

#include "support/TestWorld.h"

namespace support {

std::vector<const model::CreatedObject_SO*> AllEntries(Content& content) {
    std::vector<const model::CreatedObject_SO*> entries;
    for (const std::string& path : content.Paths(".yaml")) {
        if (!path.starts_with("catalogue/")) continue;
        // The type is read from the plain document first, so that only files of this type are
        // loaded as entries.
        const Node* type = content.Document(Node::MakeScalar({}, path, true)).Find("type");
        if (type != nullptr && type->Text() == "CreatedObject_SO") {
            entries.push_back(&content.Load<model::CreatedObject_SO>(path));
        }
    }
    return entries;
}

uint64_t SeedOf(const model::CreatedObject_SO& entry) {
    // FNV-1a, which is the same on every machine and in every build.
    uint64_t seed = 0xcbf29ce484222325U;
    // A char may be signed; without the cast a byte above 127 would widen with its high bits set
    // and give another seed on such machines.
    for (const char letter : entry.Path()) seed = (seed ^ static_cast<uint8_t>(letter)) * 0x100000001b3U;
    return seed;
}

void UnlockEverything(Preferences& saved) {
    saved.SetInt("PlayerMoney", 100'000);
    saved.SetFloat("SavedTimeFortress", 0);
    Content content(app::ShippedContent(), WithEngineTypes(app::GameTypes()));
    for (const model::CreatedObject_SO* entry : AllEntries(content)) {
        // Zero seconds left counts as a countdown sat out.
        if (entry->ModelCellTimerDelay > 0) saved.SetFloat("SavedTime" + entry->ModelName(), 0);
        if (entry->NeedToWatchRewards > 0)
            saved.SetInt("RewardsWatched" + entry->ModelName(), entry->NeedToWatchRewards);
    }
}

}
