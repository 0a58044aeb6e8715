/*
 * Builds a throwaway content folder on disk for tests and deletes it again. The constructor makes
 * a uniquely named folder and then passes every file through Write, which creates the parent
 * folders it needs, so title, catalogue and server appear with their first file. A later Write to
 * the same name replaces the file, which lets a test change one part and keep the rest. The folder
 * goes with the object, so whatever reads it has to finish before the destructor runs.
 */
#include "server_support/ScratchContent.h"

namespace server_support {

ScratchContent::ScratchContent() {
    // mkdtemp replaces the six X's in place, so the name must be a mutable string and is the real
    // path only after the call.
    std::string name = std::filesystem::temp_directory_path() / "vz-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    _folder = name;

    // These hold an empty object, so they parse as JSON but carry no settings.
    for (const std::string key :
         {"FightingConfig", "DailyLogin", "RotativeRewardsConfig", "RoomsConfig", "SkinsConfig", "MissionsConfig",
          "NarrativesConfig", "GodBoxesConfig", "GameVersionsInTheStores", "SeasonPass"}) {
        Write("title/" + key + ".json", "{}");
    }
    // The inner quotes are part of the text: the file holds a JSON string, not bare characters.
    Write("title/ForceUpdateVersion.json", R"("1.0.0")");
    Write("title/AvatarConfig.json",
          R"({"Avatars": [{"ID": "Default", "AvatarAddress": "staff_image_medium_Tobiah"}]})");
    Write("title/BannerConfig.json", R"({"AvatarFrames": ["Plain", "Tide"]})");
    Write("title/PlayerConfig.json", R"({"startingSC": 500, "startingHC": 60, "CapMaxEnergy": 20})");
    Write("title/CardsConfig.json",
          R"({"Cards": {"Jab": {}, "Hook": {}, "Suplex": {}, "block": {"cardType": "Wild"}}})");
    // The cardID has to match a key of CardsConfig above, here Hook.
    Write("title/StudentsConfig.json", R"({"StaffList": [{"id": "Tobiah", "cardID": "Hook"}]})");
    Write("title/GachaProbabilities.json", R"({"default": {"coins": 1}, "Chest": {"coins": 1, "Jab": 3}})");
    Write("title/FightingModes.json", R"({"Modes": [{"fightMode": "Ranked"},
        {"fightMode": "Tournament", "LeaderboardStat": "HarbourCup{n}"},
        {"fightMode": "Tournament", "LeaderboardStat": "LanternTrial{n}"}],
        "DailyRanking": {"topRankingsRewards": [
        {"rewards": [{"Type": 10, "Qty": 50}, {"Type": 82, "ID": "gold", "Qty": 2}]},
        {"rewards": [{"Type": 10, "Qty": 20}]}, {"rewards": [{"Type": 10, "Qty": 5}]}]}})");
    // Write does no formatting, so {n} and $repeat reach the file as they stand.
    Write("catalogue/items.json", R"([
        {"ItemId": "coins", "Tags": ["SoftCurrency"]},
        {"ItemId": "Jab", "Tags": ["Card"]},
        {"ItemId": "pack", "VirtualCurrencyPrices": {"SC": 200}, "CustomData": {"sortPosition": "2"},
         "Bundle": {"BundledItems": ["Jab", "Jab"], "BundledVirtualCurrencies": {"EN": 5}}},
        {"ItemId": "gift", "VirtualCurrencyPrices": {"SC": 0}},
        {"ItemId": "gems", "VirtualCurrencyPrices": {"RM": 199}, "Bundle": {"BundledVirtualCurrencies": {"HC": 100}}},
        {"ItemId": "offer.{n}", "VirtualCurrencyPrices": {"HC": 1}, "$repeat": {"from": "2030-01-01", "everyDays": 7}}])");
    Write("server/card_packs.json", R"({"default": {"cards": 1, "copies": 2}, "gold": {"cards": 3, "copies": 5},
        "card_generator": {"cards": 1, "studentCardChance": 1}, "wild": {"cards": 1, "wildChance": 1}})");
    Write("server/gachas.json", R"({"default": {"amounts": {"coins": 150}}, "Chest": {"draws": 5}})");
    Write("server/codes.json", R"({"Harbour": {"bundle": {"rewards": [{"Type": 0, "Qty": 300}]}},
        "OLD": {"until": "2029-01-01", "bundle": {"rewards": [{"Type": 0, "Qty": 1}]}}})");
    Write(
        "server/compensations.json",
        R"({"outage": {"from": "2030-01-02", "bundle": {"rewards": [{"Type": 10, "Qty": 9}], "AnalyticID": "outage"}}})");
}

ScratchContent::~ScratchContent() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing, and a
    // throw from a destructor would end the program.
    std::filesystem::remove_all(_folder, ignored);
}

void ScratchContent::Write(const std::string& file, std::string_view text) const {
    // For "title/CardsConfig.json" this makes title under the folder. A folder that already exists
    // is no error, so files can come in any order.
    std::filesystem::create_directories((_folder / file).parent_path());
    // The unnamed stream closes at the end of the statement, so the text is on file before Write
    // returns.
    std::ofstream(_folder / file) << text;
}

}  // namespace server_support
