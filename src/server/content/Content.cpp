/*
 * Loads the content folder once and answers lookups from what it kept. The constructor reads the
 * files step by step, checks them against what was read before, and turns a failure into a
 * `ContentError` that names the file. Title and catalogue documents stay as raw JSON with their
 * repeat rules, and `TitleText` and `Catalog` expand them for the time given with the call. Card
 * packs, gachas, giveaways and the game facts are parsed into records at load, so their lookups
 * need no time.
 */
#include "server/content/Content.h"

#include "server/content/FoldCase.h"
#include "server/content/RewardRules.h"
#include "server/content/Schedule.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using protocol::CatalogItem;
using protocol::DateTime;
using protocol::FromJson;
using protocol::Json;
using protocol::JsonError;

// Only these documents are read, and `TitleText` has nothing for another key. `ReadGameFacts` and
// `ReadGachas` fetch some of them with `at()`, so the load fails if such a key, "CardsConfig" for
// one, is taken out.
constexpr const char* kTitleKeys[] = {
    "PlayerConfig",
    "FightingConfig",
    "FightingModes",
    "DailyLogin",
    "SeasonPass",
    "RotativeRewardsConfig",
    "CardsConfig",
    "StudentsConfig",
    "RoomsConfig",
    "SkinsConfig",
    "BannerConfig",
    "AvatarConfig",
    "MissionsConfig",
    "NarrativesConfig",
    "GodBoxesConfig",
    "GachaProbabilities",
    "GameVersionsInTheStores",
    "ForceUpdateVersion",
};

/// Runs `step`, and blames the file for what it throws.
template <class Step>
void InFile(const fs::path& file, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string_view reason = error.what();
        // A reason that already holds the path is passed on as it is, so the path is not named
        // twice.
        throw ContentError(reason.find(file.string()) == std::string_view::npos
                               ? fmt::format("{}: {}", file.string(), reason)
                               : std::string(reason));
    }
}

// Adds `key` to the place a `JsonError` reports. Nested calls add theirs from the inside out;
// other exceptions pass through untouched.
template <class Step>
void UnderKey(const std::string& key, Step step) {
    try {
        step();
    } catch (const JsonError& error) {
        throw error.Under(key);
    }
}

void Require(bool holds, const std::string& key, const std::string& reason) {
    if (!holds) {
        throw JsonError(reason, key);
    }
}

/// Custom data is authored as an object and served as its text.
CatalogItem ReadCatalogItem(Json entry) {
    Require(entry.is_object() && entry.value("ItemId", Json()).is_string(), "ItemId", "expected an item with an id");
    CatalogItem item;
    // `CustomData` has to become text before the whole entry is converted, which is why the entry
    // is taken by value and rewritten.
    UnderKey(entry["ItemId"], [&] {
        UnderKey("CustomData", [&] {
            entry["CustomData"] =
                protocol::ToJsonText(FromJson<protocol::OrderedMap<std::string, std::string>>(entry["CustomData"]));
        });
        item = FromJson<CatalogItem>(entry);
    });
    return item;
}

void RequireGrantableItem(const std::vector<CatalogItem>& catalog, const std::string& id, const std::string& key) {
    const auto item = std::ranges::find(catalog, id, &CatalogItem::ItemId);
    // Has to come before the tag check, which dereferences `item`.
    Require(item != catalog.end(), key, fmt::format("the catalogue has no item \"{}\"", id));
    Require(!item->Tags.empty() && IsGrantableRewardType(item->Tags.front()), key,
            fmt::format("the first tag of \"{}\" is no reward type that can be granted", id));
}

// Takes the whole catalogue because a bundle may name an item from another file. The item itself
// is in `catalog`, so a count of 1 means that its id is unique. "RM" may appear in a price but not
// among the currencies of a bundle.
void CheckCatalogItem(const std::vector<CatalogItem>& catalog, const CatalogItem& item) {
    const auto isWallet = [](const std::string& code) { return code == "SC" || code == "HC" || code == "EN"; };
    Require(std::ranges::count(catalog, item.ItemId, &CatalogItem::ItemId) == 1, item.ItemId, "the id is used twice");
    for (const auto& [code, price] : item.VirtualCurrencyPrices) {
        Require(isWallet(code) || code == "RM", item.ItemId, "unknown currency " + code);
    }
    if (!item.Bundle) {
        return;
    }
    for (const auto& [code, amount] : item.Bundle->BundledVirtualCurrencies) {
        Require(isWallet(code), item.ItemId, "cannot bundle the currency " + code);
    }
    for (const std::string& id : item.Bundle->BundledItems) {
        RequireGrantableItem(catalog, id, item.ItemId);
    }
}

// Also validates: `CheckedRewards` throws for a malformed list, and the callers rely on this for
// checking a giveaway's rewards even where they expect 0 packs.
std::ptrdiff_t CountCardPacks(const std::string& key, const Giveaway& giveaway) {
    std::ptrdiff_t count = 0;
    UnderKey(key, [&] { count = std::ranges::count_if(CheckedRewards(giveaway.bundle), IsCardPackReward); });
    return count;
}

template <class Entry>
const Entry& EntryOrDefault(const std::map<std::string, Entry>& table, const std::string& id) {
    const auto found = table.find(id);
    // `at` finds the default because `ReadCardPacks` and `ReadGachas` refuse a table without it.
    // The result refers into the table, so it must not outlive the `Content`.
    return found != table.end() ? found->second : table.at(kDefaultEntry);
}

}  // namespace

// The order matters: the game facts come from `_titleDocuments`, card packs are checked against
// `isWildByCard`, and gachas need both their weights from a title document and the catalogue that
// holds their prizes.
Content::Content(const fs::path& folder, DateTime now) {
    ReadTitleDocuments(folder / "title", now);
    ReadGameFacts(folder / "title");
    ReadCatalogue(folder / "catalogue", now);
    ReadCardPacks(folder / "server" / "card_packs.json");
    ReadGachas(folder, now);
    ReadGiveaways(folder / "server");
}

std::optional<std::string> Content::TitleText(const std::string& key, DateTime now) const {
    const auto found = _titleDocuments.find(key);
    if (found == _titleDocuments.end()) {
        return std::nullopt;
    }
    const Json& document = found->second;
    // A document that is one string is served without JSON quotes: "1.2" in the file goes out as
    // the bare text 1.2.
    return document.is_string() ? document.get<std::string>() : protocol::DumpJson(ExpandSchedules(document, now));
}

// Built anew on each call, since the occurrences of repeating entries depend on `now`.
std::vector<CatalogItem> Content::Catalog(DateTime now) const {
    std::vector<CatalogItem> catalog;
    for (const Json& file : _catalogueFiles) {
        for (Json& entry : ExpandSchedules(file, now)) {
            catalog.push_back(ReadCatalogItem(std::move(entry)));
        }
    }
    return catalog;
}

std::optional<CatalogItem> Content::FindItem(const std::string& id, DateTime now) const {
    // Entries without a repeat rule are the same at any time, so they are found without building
    // the catalogue. Only a scheduled or unknown id pays for the full expansion below.
    if (const auto found = _unscheduledItems.find(id); found != _unscheduledItems.end()) {
        return found->second;
    }
    const std::vector<CatalogItem> catalog = Catalog(now);
    const auto found = std::ranges::find(catalog, id, &CatalogItem::ItemId);
    return found == catalog.end() ? std::nullopt : std::optional(*found);
}

const CardPack& Content::FindCardPack(const std::string& id) const {
    return EntryOrDefault(_cardPacks, id);
}

const Gacha& Content::FindGacha(const std::string& id) const {
    return EntryOrDefault(_gachas, id);
}

void Content::ReadTitleDocuments(const fs::path& folder, DateTime now) {
    for (const std::string key : kTitleKeys) {
        const fs::path file = folder / (key + ".json");
        InFile(file, [&] {
            const Json& document = _titleDocuments[key] = protocol::ReadJsonFile(file);
            const bool isVersion = key == "ForceUpdateVersion";
            Require(isVersion ? document.is_string() : document.is_object(), key,
                    isVersion ? "expected a version text" : "expected an object");
            // The result is dropped; this makes a bad rule or offset fail at load instead of when
            // a player asks for the document.
            ExpandSchedules(document, now);
        });
    }
}

void Content::ReadGameFacts(const fs::path& folder) {
    InFile(folder / "PlayerConfig.json", [&] {
        const Json& config = _titleDocuments.at("PlayerConfig");
        for (const auto& [code, key] : {std::pair("SC", "startingSC"), {"HC", "startingHC"}, {"EN", "CapMaxEnergy"}}) {
            // A missing key reads as null and a negative number is not unsigned, so both are
            // refused here.
            Require(config.value(key, Json()).is_number_unsigned(), key, "expected a starting balance");
            UnderKey(key, [&] { startingBalances[code] = FromJson<int>(config[key]); });
        }
    });
    InFile(folder / "CardsConfig.json", [&] {
        constexpr int kWildCardType = 3;
        for (const auto& [id, card] : _titleDocuments.at("CardsConfig").at("Cards").items()) {
            const Json type = card.value("cardType", Json());
            // The type may be written as the number 3 or as "Wild". A card without a type matches
            // neither and counts as a move card.
            isWildByCard[id] = type == kWildCardType || type == "Wild";
        }
        Require(std::ranges::any_of(isWildByCard, [](const auto& card) { return !card.second; }), "Cards",
                "no move card");
    });
    InFile(folder / "StudentsConfig.json", [&] {
        for (const Json& student : _titleDocuments.at("StudentsConfig").at("StaffList")) {
            cardByStudent[student.at("id")] = FromJson<std::string>(student.value("cardID", Json()));
        }
    });
    InFile(folder / "AvatarConfig.json", [&] {
        for (const Json& avatar : _titleDocuments.at("AvatarConfig").value("Avatars", Json::array())) {
            avatarPictures.insert(FromJson<std::string>(avatar.value("AvatarAddress", Json())));
        }
    });
    InFile(folder / "BannerConfig.json", [&] {
        for (const Json& frame : _titleDocuments.at("BannerConfig").value("AvatarFrames", Json::array())) {
            avatarFrames.insert("AvatarFrame." + FromJson<std::string>(frame));
        }
    });
    InFile(folder / "FightingModes.json", [&] {
        const Json::json_pointer places("/DailyRanking/topRankingsRewards");
        for (const Json& bundle : _titleDocuments.at("FightingModes").value(places, Json::array())) {
            // The size before the push is the index of the bundle being read, so a fault in the
            // third one is reported under "topRankingsRewards.2".
            UnderKey(fmt::format("DailyRanking.topRankingsRewards.{}", rankingRewards.size()),
                     [&] { rankingRewards.push_back(CheckedRewards(bundle)); });
        }
        for (const Json& mode : _titleDocuments.at("FightingModes").value("Modes", Json::array())) {
            if (mode.contains("LeaderboardStat")) statisticNames.insert(FromJson<std::string>(mode["LeaderboardStat"]));
        }
    });
}

void Content::ReadCatalogue(const fs::path& folder, DateTime now) {
    // A directory is listed in no fixed order. The map sorts the paths, so the catalogue has the
    // same order on each start.
    std::map<fs::path, std::vector<CatalogItem>> itemsByFile;
    InFile(folder, [&] {
        for (const fs::path& file : fs::directory_iterator(folder)) {
            if (file.extension() == ".json") {
                itemsByFile[file];
            }
        }
    });
    for (auto& [file, items] : itemsByFile) {
        InFile(file, [&] {
            const Json& entries = _catalogueFiles.emplace_back(protocol::ReadJsonFile(file));
            Require(entries.is_array(), "", "expected an array of items");
            for (const Json& entry : ExpandSchedules(entries, now)) {
                items.push_back(ReadCatalogItem(entry));
            }
            // Reads the raw entries, not the expanded ones, because expansion removes `$repeat`
            // and the two kinds could no longer be told apart.
            for (const Json& entry : entries) {
                if (!entry.contains("$repeat")) {
                    _unscheduledItems[entry["ItemId"]] = ReadCatalogItem(entry);
                }
            }
        });
    }
    // Needs a second pass: the checks look for items across files, so all files must be in
    // `_catalogueFiles` first.
    const std::vector<CatalogItem> catalog = Catalog(now);
    for (const auto& [file, items] : itemsByFile) {
        InFile(file, [&] { std::ranges::for_each(items, std::bind_front(CheckCatalogItem, std::cref(catalog))); });
    }
}

void Content::ReadCardPacks(const fs::path& file) {
    InFile(file, [&] {
        _cardPacks = FromJson<decltype(_cardPacks)>(protocol::ReadJsonFile(file));
        Require(_cardPacks.contains(kDefaultEntry), kDefaultEntry, "the default pack is missing");
        for (const auto& [id, pack] : _cardPacks) {
            Require(pack.cards > 0 && pack.copies > 0, id, "a pack holds at least one card");
            // A weight of 0 is refused, so a card cannot be shut out of a pack that way; cards
            // that are not listed need no entry.
            for (const auto& [card, weight] : pack.weights) {
                Require(isWildByCard.contains(card) && weight > 0, id + ".weights." + card,
                        "expected a card with a weight above 0");
            }
        }
    });
}

void Content::ReadGachas(const fs::path& folder, DateTime now) {
    const fs::path file = folder / "server" / "gachas.json";
    InFile(file, [&] {
        _gachas = FromJson<decltype(_gachas)>(protocol::ReadJsonFile(file));
        Require(_gachas.contains(kDefaultEntry), kDefaultEntry, "the default gacha is missing");
        for (const auto& [id, gacha] : _gachas) {
            Require(gacha.draws > 0, id, "a gacha has at least one draw");
        }
    });
    InFile(folder / "title" / "GachaProbabilities.json", [&] {
        const std::vector<CatalogItem> catalog = Catalog(now);
        for (const auto& [id, weights] : _titleDocuments.at("GachaProbabilities").items()) {
            // `[]` adds a gacha that gachas.json does not list, with 1 draw and no special
            // amounts. One that is listed there but has no weights here is refused by the loop
            // below.
            UnderKey(id, [&] { protocol::ReadJson(weights, _gachas[id].weights); });
        }
        for (const auto& [id, gacha] : _gachas) {
            Require(!gacha.weights.empty(), id, "the gacha has no prizes");
            for (const auto& [item, weight] : gacha.weights) {
                Require(weight > 0, id + "." + item, "expected a weight above 0");
                RequireGrantableItem(catalog, item, id);
            }
        }
    });
}

void Content::ReadGiveaways(const fs::path& folder) {
    InFile(folder / "codes.json", [&] {
        for (const auto& [code, giveaway] : FromJson<decltype(codes)>(protocol::ReadJsonFile(folder / "codes.json"))) {
            const auto packs = CountCardPacks(code, giveaway);
            // All or none: two packs among two rewards pass, one pack among two does not.
            Require(packs == 0 || packs == std::ssize(giveaway.bundle["rewards"]), code,
                    "card packs cannot be mixed with other rewards");
            // `emplace` reports a clash after folding, so "Gift" and "GIFT" count as the same
            // code. Lookups in `codes` must fold their key too.
            Require(!code.empty() && codes.emplace(FoldCase(code), giveaway).second, code,
                    "the code is empty or used twice");
        }
    });
    InFile(folder / "compensations.json", [&] {
        protocol::ReadJson(protocol::ReadJsonFile(folder / "compensations.json"), compensations);
        for (const auto& [id, giveaway] : compensations) {
            Require(CountCardPacks(id, giveaway) == 0, id, "a compensation cannot hold card packs");
        }
    });
}

}  // namespace server
