#pragma once

#include <string_view>

namespace player {

class GameVersionComparer {
public:
    /// -1 when `first` is older, 1 when it is newer, else 0. Only digits and dots count, an empty part is 0,
    /// and on a tie the version with more parts is newer.
    static int Compare(std::string_view first, std::string_view second);
};

}  // namespace player
