/*
 * These tests check rules that need no running game: the order of versions, the limits of the
 * wallet, the choice between two copies of a save, and the reading of catalogue data. Most are
 * tables of inputs and expected results run through one static or const call, with the input added
 * to the failure message. The cases sit on both sides of each limit, so a changed comparison shows
 * up as one failing row.
 */
#include <climits>
#include <gmock/gmock.h>

#include "player/backend/GameVersionComparer.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/save/PlayFabWriter.h"
#include "player/wallet/PlayerWallet.h"

namespace player {
namespace {

// Parts are compared as numbers, so 9 comes before 10, where text order would put it after. An
// empty part counts as 0, and a part too long for a 64-bit number must still compare as large and
// not wrap round.
TEST(GameVersionComparer, OrdersDottedVersionsByNumber) {
    const struct {
        const char* left;
        const char* right;
        int order;
    } cases[] = {
        {"1.0.9", "1.0.10", -1},  {"1.2", "1.2", 0},
        {"1.2.0", "1.2", 1},       // On a tie, more parts is newer.
        {"1.3 (45)", "1.345", 0},  // Only digits and dots count.
        {"1..2", "1.0.2", 0},     {"99999999999999999999999", "2", 1},
    };
    for (const auto& [left, right, order] : cases) {
        EXPECT_EQ(GameVersionComparer::Compare(left, right), order) << left << " against " << right;
        // Swapping the sides must flip the sign, which catches a comparison that treats its two
        // arguments differently.
        EXPECT_EQ(GameVersionComparer::Compare(right, left), -order) << right << " against " << left;
    }
}

// A normal gain stops at 1000 and one that may exceed it at 5000: 995 + 10 allows 5 or 10, and
// 4990 + 20 allows 10. Between the caps a normal gain is 0, so energy already held is kept. Above
// the upper cap the result is negative, and 5100 is brought back by 100.
TEST(PlayerWallet, HoldsEnergyGainsToTheTwoCaps) {
    const PlayerConfig config;  // 1000 and 5000.
    const struct {
        int energy;
        int gain;
        bool mayExceed;
        float allowed;
    } cases[] = {
        {10, 5, false, 5},   {995, 10, false, 5},  {995, 10, true, 10},    {1000, 1, false, 0},
        {2000, 9, false, 0}, {4990, 20, true, 10}, {5100, 1, false, -100},
    };
    for (const auto& [energy, gain, mayExceed, allowed] : cases) {
        const PlayerWallet wallet{.Currencies = {0, 0, energy}};
        EXPECT_EQ(wallet.ValidateEnergyLimits(gain, mayExceed, config), allowed) << energy << " + " << gain;
    }
}

// The return value is the change really made, not the one asked for. Taking 9 from 5 gives -5, and
// adding 9 just below INT_MAX gives 1, where a plain sum would overflow. The eCount value names no
// balance and changes nothing.
TEST(PlayerWallet, StopsAtZeroAndAtTheLargestBalance) {
    PlayerWallet wallet{.Currencies = {5, INT_MAX - 1, 0}};
    EXPECT_EQ(wallet.ModifyCurrency(ECurrencyType::eSoft, -9), -5);
    EXPECT_EQ(wallet.ModifyCurrency(ECurrencyType::eHard, 9), 1);
    EXPECT_EQ(wallet.ModifyCurrency(ECurrencyType::eCount, 9), 0);
    // CurrenciesUpdate gathers the changes really made, -5 and 1, so it agrees with the balances
    // beside it.
    EXPECT_EQ(protocol::ToJsonText(wallet), R"({"Currencies":[0,2147483647,0],"CurrenciesUpdate":[-5,1,0],)"
                                            R"("HardCurrency":2147483647,"SoftCurrency":0,"Energy":0})");
}

/// The count of the server's changes that each copy had seen decides; the clock, only where the counts do not.
TEST(PlayFabWriter, PrefersTheCopyThatHasSeenMoreOfTheServersChangesAndElseOneMoreThanAMinuteAhead) {
    // Both stamps are text and may be unreadable. With equal counts the cloud must be more than 60
    // seconds ahead, so 60 loses and 61 wins. If either count is not a number, the clock decides,
    // as in the last two rows. A version from before cloud loads keeps the local copy even against
    // a higher count.
    const struct {
        const char* what;
        PlayFabWriter::CopyStamp cloud;
        PlayFabWriter::CopyStamp local;
        const char* version;
        bool cloudWins;
    } cases[] = {
        {"a minute ahead", {"2027-03-03T10:01:00", "40"}, {"2027-03-03T10:00:00", "40"}, "1.1.0", false},
        {"a minute and a second ahead", {"2027-03-03T10:01:01", "40"}, {"2027-03-03T10:00:00", "40"}, "1.1.0", true},
        {"ahead, in a version before cloud loads",
         {"2027-03-03T10:01:01", "41"},
         {"2027-03-03T10:00:00", "40"},
         "1.0.0",
         false},
        {"without a stamp", {"", "40"}, {"2027-03-03T10:00:00", "40"}, "1.1.0", false},
        {"beside an unreadable local stamp", {"2027-03-03T10:00:00", "40"}, {"nonsense", "40"}, "1.1.0", true},
        {"a day ahead, having seen fewer",
         {"2027-03-04T10:00:00", "39"},
         {"2027-03-03T10:00:00", "40"},
         "1.1.0",
         false},
        {"a day behind, having seen more", {"2027-03-02T10:00:00", "41"}, {"2027-03-03T10:00:00", "40"}, "1.1.0", true},
        {"ahead, beside a local copy that does not count",
         {"2027-03-03T10:01:01", "39"},
         {"2027-03-03T10:00:00", ""},
         "1.1.0",
         true},
        {"behind, not counting, beside one that does",
         {"2027-03-03T09:00:00", "x"},
         {"2027-03-03T10:00:00", "7"},
         "1.1.0",
         false},
    };
    for (const auto& [what, cloud, local, version, cloudWins] : cases) {
        EXPECT_EQ(PlayFabWriter::IsCloudCopyNewer(cloud, local, version), cloudWins) << "the cloud copy " << what;
    }
}

// Values arrive as text and are converted to the type of the default: "true" to a bool, "eHard" to
// the enumerator of that name. A missing key gives the default, and a sort position that is not a
// number gives 0.
TEST(Catalogue, ReadsCustomDataWithDefaults) {
    protocol::CatalogItem item;
    item.CustomData = R"({"isDaily":"true","endOffer":" 05/04/2027 ","startOffer":"2027-04-01","sortPosition":"x",
                          "currency":"eHard"})";
    EXPECT_TRUE(PlayFabManager::GetCustomDataValueAs(item, "isDaily", false));
    EXPECT_EQ(PlayFabManager::GetCustomDataValueAs(item, "missing", 7), 7);
    EXPECT_EQ(PlayFabManager::GetCustomDataValueAs(item, "currency", ECurrencyType::eSoft), ECurrencyType::eHard);
    // The day comes first, so 05/04 is the 5th of April. Spaces around the date are dropped, while
    // a date in another form gives MinValue.
    EXPECT_EQ(PlayFabManager::GetDateFromCustomData(item, "endOffer"), protocol::DateTime::FromParts(2027, 4, 5));
    EXPECT_EQ(PlayFabManager::GetDateFromCustomData(item, "startOffer"), protocol::DateTime::MinValue());
    EXPECT_EQ(PlayFabManager::GetItemSortPosition(item), 0);

    // Custom data that cannot be parsed behaves like data without the key and does not throw.
    item.CustomData = "not json";
    EXPECT_EQ(PlayFabManager::GetCustomDataValue(item, "isDaily"), std::nullopt);
}

// The form is two digits, two digits and four digits, and the date must exist: 29/02 is read in
// 2024 and refused in 2025. Blanks are allowed around the date but not inside it. MinValue stands
// for no date, so a caller has to test for it.
TEST(Catalogue, ReadsAnOfferDateOnlyInItsOneForm) {
    const protocol::DateTime none = protocol::DateTime::MinValue();
    const struct {
        const char* text;
        protocol::DateTime date;
    } cases[] = {
        {"05/03/2025", protocol::DateTime::FromParts(2025, 3, 5)},
        {"\t29/02/2024 \n", protocol::DateTime::FromParts(2024, 2, 29)},
        {"31/12/9999", protocol::DateTime::FromParts(9999, 12, 31)},
        {"5/3/2025", none},
        {"01/4/2025", none},
        {"1/04/2025", none},
        {"01/04/25", none},
        {"01/04/02025", none},
        {"001/04/2025", none},
        {"29/02/2025", none},
        {"00/01/2025", none},
        {"01/13/2025", none},
        {"01/01/0000", none},
        {"01 /01/2025", none},
        {"01/01/2025x", none},
        {"+1/01/2025", none},
        {"", none},
    };
    for (const auto& [text, date] : cases) {
        protocol::CatalogItem item;
        // The JSON writer escapes the tab and line break in the second case. Pasted in as they
        // are, they would make the JSON invalid and test something else.
        item.CustomData = protocol::DumpJson({{"endOffer", text}});
        EXPECT_EQ(PlayFabManager::GetDateFromCustomData(item, "endOffer"), date) << text;
    }
}

// The currency decides first: 500 SC sorts before 5 HC, and 1 RM after 9 EN, both against the
// order of the amounts. The amount counts just within one currency.
TEST(Catalogue, OrdersPricesByCurrencyAndThenByAmount) {
    const auto priced = [](const char* code, std::uint32_t amount) {
        protocol::CatalogItem item;
        item.VirtualCurrencyPrices[code] = amount;
        return item;
    };
    EXPECT_EQ(PlayFabManager::CompareItemsByCurrencies(priced("SC", 500), priced("HC", 5)), -1);
    EXPECT_EQ(PlayFabManager::CompareItemsByCurrencies(priced("SC", 500), priced("SC", 5)), 1);
    EXPECT_EQ(PlayFabManager::CompareItemsByCurrencies(priced("RM", 1), priced("EN", 9)), 1);
}

}  // namespace
}  // namespace player
