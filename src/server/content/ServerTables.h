#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

// The records of content/server/. The server passes rewards on as they are written; the game grants them.

namespace server {

/// The entry that stands in for an id that a table lacks.
inline constexpr const char* kDefaultEntry = "default";

/// An entry of card_packs.json.
struct CardPack {
    int cards = 1;   ///< Rows, each of another card while there are enough.
    int copies = 1;  ///< Of each card.
    double wildChance = 0;
    double studentCardChance = 0;           ///< That the first row is the paired student's own card.
    std::map<std::string, double> weights;  ///< By card id; any other card weighs 1.
};
BOOST_DESCRIBE_STRUCT(CardPack, (), (cards, copies, wildChance, studentCardChance, weights))

/// An entry of gachas.json.
struct Gacha {
    int draws = 1;
    std::map<std::string, int> amounts;  ///< By item id; of any other item there is 1.
    /// From the title document "GachaProbabilities".
    protocol::OrderedMap<std::string, double> weights;
};
BOOST_DESCRIBE_STRUCT(Gacha, (), (draws, amounts))

/// Something that each player gets once, between two optional dates.
struct Giveaway {
    std::optional<protocol::DateTime> from;
    std::optional<protocol::DateTime> until;
    protocol::Json bundle;  ///< With at least "rewards".

    bool IsOpen(protocol::DateTime now) const { return (!from || *from <= now) && (!until || now < *until); }
};
BOOST_DESCRIBE_STRUCT(Giveaway, (), (from, until, bundle))

}  // namespace server
