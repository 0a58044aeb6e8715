#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "protocol/time/DateTime.h"

namespace server {

struct BackendSettings {
    /// The present time in UTC.
    std::function<protocol::DateTime()> clock;
    /// Whether real-money items are delivered on the word of the purchase stand-in, which moves no money.
    bool allowTestPurchases = false;
    /// The location given to new players; empty for none.
    std::string country;
    /// Fixes what packs and gachas hold. Secrets never come from it.
    std::optional<std::uint64_t> drawSeed;
    /// The id that a new account takes while no player has it. The embedded server's one player keeps theirs so, when
    /// its database has to be made anew.
    std::string firstPlayerId;
    /// Told of the two players of each friendship, or request for one, that a call has ended, once that is stored. It
    /// runs on the thread of the call.
    std::function<void(const std::string& oneId, const std::string& otherId)> onFriendshipEnded;
};

protocol::DateTime SystemTime();

}  // namespace server
