#pragma once

#include <string>

#include "protocol/json/Json.h"

namespace fight {

/// A range of medals (both ends included) and what a fight pays there.
struct FightingLeague {
    std::string nameKey;
    int minMedals = 0;
    int maxMedals = 0;
    int cardsRequired = 0;
    int winMatchSC = 0;
    int loseMatchSC = 0;
    int winMatchXP = 0;
    int loseMatchXP = 0;
    int winMatchStat = 1;
    int loseMatchStat = -1;
};
BOOST_DESCRIBE_STRUCT(FightingLeague, (),
                      (nameKey, minMedals, maxMedals, cardsRequired, winMatchSC, loseMatchSC, winMatchXP, loseMatchXP,
                       winMatchStat, loseMatchStat))

}  // namespace fight
