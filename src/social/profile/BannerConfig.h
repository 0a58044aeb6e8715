#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace social {

/// The title-data document "BannerConfig": every cosmetic there is, by bare id.
struct BannerConfig {
    std::vector<std::string> Backgrounds;
    std::vector<std::string> CardBacks;
    std::vector<std::string> QuotesKeys;
    std::vector<std::string> AvatarFrames;
    std::vector<std::string> FightStages;
};
BOOST_DESCRIBE_STRUCT(BannerConfig, (), (Backgrounds, CardBacks, QuotesKeys, AvatarFrames, FightStages))

}  // namespace social
