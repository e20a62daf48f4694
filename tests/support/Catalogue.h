#pragma once

#include <cstdint>
#include <vector>

#include "model/CreatedObject_SO.h"
#include "platform/device/Preferences.h"

namespace support {

/// Every entry of the content, whether a page lists it or not.
std::vector<const model::CreatedObject_SO*> AllEntries(platform::Content& content);

/// A seed of the entry's own, made from its path, so that a test of it has the same luck whichever entries come
/// before it, and however many.
uint64_t SeedOf(const model::CreatedObject_SO& entry);

/// Saves the progress of a rich player, who has sat out every countdown and every advert of the shipped game.
void UnlockEverything(platform::Preferences& saved);

}
