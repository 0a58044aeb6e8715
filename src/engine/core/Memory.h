#pragma once

#include <string_view>

namespace engine {

/// Whether the system's account of its memory, in the form of /proc/meminfo, says that it runs short: less than a
/// tenth of it is still available. False when the account does not tell.
bool IsMemoryShort(std::string_view meminfo);

/// Hands the pages that the allocator holds free back to the system, unless less than `seconds` of real time have
/// passed since it last did, or since start-up.
void GiveBackFreePages(double seconds = 0);

/// Reads the system's account every few seconds of real time, and relieves the game when memory runs short.
void WatchMemory();

}  // namespace engine
