#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/json/Json.h"

namespace server {

/// Which rooms a random join accepts. It looks like SQL and is only ever parsed.
class LobbyFilter {
public:
    /// Reads "", "C1 = n" and "C0 BETWEEN a AND b AND C1 = n"; nothing else.
    static std::optional<LobbyFilter> Parse(std::string_view text);

    bool Accepts(const protocol::Json& roomProperties) const;

private:
    struct Range {
        std::string property;
        std::int32_t lowest = 0;
        std::int32_t highest = 0;
    };

    std::vector<Range> _ranges;
};

}  // namespace server
