#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/backend/CatalogItem.h"
#include "server/content/ServerTables.h"

namespace server {

/// `what()` names the file and the key.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything that the server reads from the content folder. It never changes, so threads share it freely.
class Content {
public:
    /// Reads and checks the folder. Throws `ContentError`.
    Content(const std::filesystem::path& folder, protocol::DateTime now);

    /// A title document as text, with the dates that hold at `now`.
    std::optional<std::string> TitleText(const std::string& key, protocol::DateTime now) const;
    std::vector<protocol::CatalogItem> Catalog(protocol::DateTime now) const;
    std::optional<protocol::CatalogItem> FindItem(const std::string& id, protocol::DateTime now) const;

    // An unknown id gives the default entry.
    const CardPack& FindCardPack(const std::string& id) const;
    const Gacha& FindGacha(const std::string& id) const;

    std::map<std::string, int> startingBalances;
    std::map<std::string, bool> isWildByCard;
    std::map<std::string, std::string> cardByStudent;
    std::vector<protocol::Json> rankingRewards;  ///< The list of rewards of each place.
    std::map<std::string, Giveaway> codes;       ///< By lower-case code.
    protocol::OrderedMap<std::string, Giveaway> compensations;
    std::set<std::string> avatarPictures;  ///< The packaged pictures of the avatar catalogue.
    std::set<std::string> avatarFrames;    ///< The packaged frames, "AvatarFrame." and a frame's id.
    /// The statistics of the fight modes, where "{n}" stands for an occurrence's number. "Medals" and "DailyRanking"
    /// are the game's besides.
    std::set<std::string> statisticNames = {"Medals", "DailyRanking"};

private:
    void ReadTitleDocuments(const std::filesystem::path& folder, protocol::DateTime now);
    void ReadGameFacts(const std::filesystem::path& folder);
    void ReadCatalogue(const std::filesystem::path& folder, protocol::DateTime now);
    void ReadCardPacks(const std::filesystem::path& file);
    void ReadGachas(const std::filesystem::path& folder, protocol::DateTime now);
    void ReadGiveaways(const std::filesystem::path& folder);

    std::map<std::string, protocol::Json> _titleDocuments;
    std::vector<protocol::Json> _catalogueFiles;
    std::map<std::string, protocol::CatalogItem> _unscheduledItems;
    std::map<std::string, CardPack> _cardPacks;
    std::map<std::string, Gacha> _gachas;
};

}  // namespace server
