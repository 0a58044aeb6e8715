#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The first `letters` hex letters of the SHA-256 of `text` (all 64 by default): what the data folder's files carry
/// beside what they hold, so that a changed byte is found even where the file still reads.
std::string TextCheck(std::string_view text, std::size_t letters = 64);

}  // namespace platform
