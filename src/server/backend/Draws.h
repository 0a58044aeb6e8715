#pragma once

#include <random>
#include <string>
#include <vector>

#include "server/content/Content.h"

namespace server {

struct DrawnRow {
    std::string id;
    int amount = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(DrawnRow, (), (id, amount, weight))

/// At least one catalogue item, and none twice.
std::vector<DrawnRow> DrawGacha(const Gacha& gacha, std::mt19937_64& random);

/// At least one card, drawn from those of `validCards` that exist, or from all move cards when none does. The game
/// picks each card's class.
std::vector<DrawnRow> DrawCardPack(const Content& content, const CardPack& pack, const std::string& student,
                                   const std::vector<std::string>& validCards, std::mt19937_64& random);

}  // namespace server
