#pragma once

#include <vector>

#include "model/CreatedObject_SO.h"
#include "platform/device/Preferences.h"

namespace support {

/// Every entry of the content, whether a page lists it or not.
std::vector<const model::CreatedObject_SO*> AllEntries(platform::Content& content);

/// Saves the progress of a rich player, who has sat out every countdown and every advert of the shipped game.
void UnlockEverything(platform::Preferences& saved);

}
