#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/Voice.h"

namespace platform {

/// More copies of one clip than this add loudness and nothing else.
inline constexpr int kMaxVoicesOfOneClip = 4;

/// False for a voice that is too faint or too slow to be worth mixing.
bool IsAudible(const Voice& voice);

/// Drops the least audible voices until at most `limit` are left, and none of a clip that has its share.
void KeepBestHeard(std::vector<Voice>& voices, std::size_t limit);

}
