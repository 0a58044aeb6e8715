/*
 * Drives whole backends through the calls a game client makes and checks the answers, the refusals
 * and what is left in the database. The parameterised suites send typed requests through an
 * Account, whose transport leads to a Backend on a fresh database, and read the state back by
 * further calls or by SQL. These backends take the time from the fixture's `now`, so moving it
 * moves their clocks at once. The storage tests open Database directly on scratch SQLite files
 * that are damaged, half made or opened by several threads.
 */
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "BackendFixture.h"
#include "protocol/backend/DataCalls.h"
#include "protocol/backend/EconomyCalls.h"
#include "protocol/backend/FriendCalls.h"
#include "protocol/backend/StandInReceipts.h"
#include "protocol/backend/StatisticCalls.h"

namespace server {
namespace {

using namespace protocol;
using Balances = std::map<std::string, int>;
using Texts = std::map<std::string, std::string>;

Balances BalancesOf(Account& player) {
    return player.Call(GetUserInventoryRequest{}).VirtualCurrency;
}

// The empty last member leaves the statistic's version out, so the value goes to the period open
// now; the daily ranking test passes a version to name one that has closed.
void Score(Account& player, const std::string& statistic, int value) {
    player.Call(UpdatePlayerStatisticsRequest{{{statistic, value, {}}}});
}

/// "position:value" of each row.
std::vector<std::string> Rows(const LeaderboardResult& board) {
    // Positions count from 0, so "0:50" is the leader with 50.
    std::vector<std::string> rows;
    for (const auto& entry : board.Leaderboard) rows.push_back(fmt::format("{}:{}", entry.Position, entry.StatValue));
    return rows;
}

// Reads only the first friend, which is enough where a test has two players; without a friend the
// result is an empty string.
std::string FriendTag(Account& player) {
    const auto friends = player.Call(GetFriendsListRequest{}).Friends;
    return friends.empty() ? "" : friends.front().Tags->at(0);
}

// The macro derives a fixture of this name, so each TEST_P of the suite runs twice, once per
// database. On PostgreSQL a test gets a schema of its own, and it is skipped when VZ_TEST_POSTGRES
// is not set.
ON_BOTH_DATABASES(Accounts);

TEST_P(Accounts, OnlyTheCreatingLoginAndItsRepeatLackALastLoginTime) {
    Account player = Player("first");
    // The login for "second" goes out twice under one request id, as when the first answer never
    // arrived. The repeat still reports no last login time, although by then the account exists.
    const LoginWithAndroidDeviceIDRequest login{.AndroidDeviceId = "second"};
    const LoginResult created = player.Call(login, "lost");
    EXPECT_FALSE(created.LastLoginTime);
    EXPECT_FALSE(player.Call(login, "lost").LastLoginTime);
    EXPECT_THAT(created.PlayerId, testing::MatchesRegex("[0-9A-F]{16}"));

    // std::exchange hands back the old time while moving the clock a day on, so `then` is the
    // moment of the creating login, which the next login must report.
    const DateTime then = std::exchange(now, now.AddDays(1));
    const LoginResult returning = player.Call(login);
    EXPECT_EQ(returning.PlayerId, created.PlayerId);
    EXPECT_EQ(returning.LastLoginTime, then);
    EXPECT_EQ(BalancesOf(player), (Balances{{"SC", 500}, {"HC", 60}, {"EN", 20}}));
}

TEST_P(Accounts, SecretsExpireServeOnePurposeAndAreStoredOnlyAsDigests) {
    Account player = Player("the device");
    const std::string token = player.Call(GetPhotonAuthenticationTokenRequest{}).Token;
    Database database(url);
    EXPECT_EQ(database.Value<std::string>("SELECT device_digest FROM players"), Digest("the device"));
    // Ordering by purpose puts the token's digest before the session's, which gives the expected
    // pair a fixed order.
    EXPECT_THAT(database.Rows<std::string>("SELECT digest FROM secrets ORDER BY purpose"),
                ElementsAre(std::tuple(Digest(token)), std::tuple(Digest(player.login.Session))));
    // Answers are kept so that a repeated request gets the same reply, but those to a login or a
    // token request carry a secret in plain text and so must not be among them.
    EXPECT_THAT(database.Rows<std::string>("SELECT body FROM answers"), IsEmpty());

    Account impostor = player;
    // The token is still current, yet it was made for another purpose, so it does not pass as a
    // session.
    impostor.login.Session = token;
    EXPECT_EQ(impostor.Refusal(GetUserInventoryRequest{}), "NotAuthenticated");
    now = now.AddDays(31);
    EXPECT_EQ(player.Refusal(GetUserInventoryRequest{}), "NotAuthenticated");
}

TEST_P(Accounts, NamesAreUniqueAndFoundWhateverTheirCase) {
    Account first = Player("1");
    Account second = Player("2");
    // The quote, bracket and dashes would end an SQL string if the name were pasted into a
    // statement, and the accented first letter needs case folding beyond ASCII.
    const std::string name = "émile'); drop table--";
    first.Call(UpdateUserTitleDisplayNameRequest{name});
    // A player's own name does not count as taken, so sending it again succeeds.
    EXPECT_EQ(first.Refusal(UpdateUserTitleDisplayNameRequest{name}), "");
    EXPECT_EQ(second.Refusal(UpdateUserTitleDisplayNameRequest{"Émile'); DROP TABLE--"}), "NameTaken");
    EXPECT_EQ(second.Refusal(UpdateUserTitleDisplayNameRequest{std::string(26, 'a')}), "InvalidName");
    EXPECT_EQ(second.Call(GetAccountInfoRequest{"ÉMILE'); drop table--"}).PlayerId, first.Id());
    EXPECT_EQ(first.Refusal(GetAccountInfoRequest{""}), "AccountNotFound")
        << "a player without a name is not named \"\"";

    first.Call(UpdateAvatarUrlRequest{"::AvatarFrame.Plain"});
    const PlayerProfileView profile = second.Call(GetPlayerProfileRequest{first.Id()});
    EXPECT_EQ(std::tie(profile.DisplayName, profile.AvatarUrl, profile.CountryCode),
              std::tuple(name, "::AvatarFrame.Plain", "NL"));
}

TEST_P(Accounts, ANameThatCouldPassForAnothersOrShowsAsNothingIsRefused) {
    Account alice = Player("1");
    Account other = Player("2");
    alice.Call(UpdateUserTitleDisplayNameRequest{"Alice"});
    // The refusals are of two kinds. Names that read as Alice once look-alike letters, digits and
    // case are evened out are NameTaken. Names with invisible, control, unassigned or
    // direction-changing characters, with neither letter nor digit, or with more than 25
    // characters are InvalidName, whoever holds what.
    const struct {
        const char* what;
        std::string name;
        const char* refusal;
    } cases[] = {
        {"Cyrillic A", "\u0410lice", "NameTaken"},
        {"full-width A", "\uFF21lice", "NameTaken"},
        {"another case in another script", "\u0430LICE", "NameTaken"},
        {"a digit for a letter", "A1ice", "NameTaken"},
        {"a zero-width space inside", "Al\u200Bice", "InvalidName"},
        {"turned right to left", "\u202EecilA", "InvalidName"},
        {"a right-to-left mark", "\u200FAlice", "InvalidName"},
        {"a byte-order mark", "\uFEFFAlice", "InvalidName"},
        {"one zero-width space", "\u200B", "InvalidName"},
        {"spaces alone", "   ", "InvalidName"},
        {"no letter at all", "!!!", "InvalidName"},
        {"DEL", "Bob\x7F", "InvalidName"},
        {"next line", "Bob\u0085", "InvalidName"},
        {"line separator", "Bob\u2028Alice", "InvalidName"},
        {"a no-break space", "Al\u00A0ice", "InvalidName"},
        {"private use", "Bob\uE000", "InvalidName"},
        {"unassigned", "Bob\U000E0080", "InvalidName"},
        {"empty", "", "InvalidName"},
        {"26 characters", std::string(26, 'b'), "InvalidName"},
        {"26 accented characters",
         [] {
             // Each é takes two bytes in UTF-8, so this makes 26 characters in 52 bytes.
             std::string name;
             for (int i = 0; i < 26; ++i) name += "\u00E9";
             return name;
         }(),
         "InvalidName"},
    };
    for (const auto& [what, name, refusal] : cases) {
        EXPECT_EQ(other.Refusal(UpdateUserTitleDisplayNameRequest{name}), refusal) << what;
    }
    EXPECT_EQ(alice.Refusal(UpdateUserTitleDisplayNameRequest{"\u0410lice"}), "") << "a player may take their own look";
    EXPECT_EQ(other.Call(GetPlayerProfileRequest{}).DisplayName, "");
}

TEST_P(Accounts, EveryOtherNameThatAPlayerCouldChooseIsStillTheirs) {
    const std::string names[] = {
        "alice",  "Émile O'Brien", "李小龙",  "ølaf_99",   "x",      "007",         "mañana",
        "tobi🔥",  "سارة",          "अनुराधा",  "Zoë-Smith", "BIG bo", "ĸ.ł.m",       "Ивана",
        "ｂｏｂ", "#1 fighter",    "a b c d", "κώστας",    "ﾀﾛｳ",    "hyphen-ated", std::string(25, 'z')};
    // The accounts share one database, so every name is also tried against the look of those
    // before it. Reading it back shows that a name is kept as typed: the full-width ｂｏｂ is not
    // turned into plain letters.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        Account player = Player("player " + std::to_string(i));
        EXPECT_EQ(player.Refusal(UpdateUserTitleDisplayNameRequest{names[i]}), "") << names[i];
        EXPECT_EQ(player.Call(GetPlayerProfileRequest{}).DisplayName, names[i]);
    }
}

TEST_P(Accounts, AnAvatarIsAPackagedPictureOrTheLinkedAccountsWithAPackagedFrame) {
    Account player = Player("1");
    const std::string linked = SocialPictureAddress("7");
    // Joins code and message, because the refused cases below share the code InvalidRequest and
    // differ only in the message.
    const auto refusal = [&](const std::string& field) {
        const auto error = player.Try(UpdateAvatarUrlRequest{field}).error;
        return error ? fmt::format("{}: {}", error->CodeName(), error->message) : "";
    };
    const auto shown = [&] { return player.Call(GetPlayerProfileRequest{}).AvatarUrl; };
    for (const std::string field : {"staff_image_medium_Tobiah::AvatarFrame.Tide", "::AvatarFrame.Plain"}) {
        EXPECT_EQ(refusal(field), "") << field;
        EXPECT_EQ(shown(), field);
    }
    // A field is a picture and a frame parted by the first "::", so a second "::" belongs to the
    // frame, as in AvatarFrame.Plain::x. The picture may be empty, but the frame may not be
    // missing. Messages repeat the refused part with a line break shown as ?, which keeps a
    // refusal on one line.
    const struct {
        std::string field, refused;
    } cases[] = {
        {"http://127.0.0.1:9/a.png::AvatarFrame.Plain", R"(the avatar "http://127.0.0.1:9/a.png")"},
        {"//intranet/a.png::AvatarFrame.Plain", R"(the avatar "//intranet/a.png")"},
        {"staff_image_medium_Tobiah", "the avatar has no"},
        {"staff_image_medium_Tobiah::http://127.0.0.1:9/a.png", R"(the avatar frame "http://127.0.0.1:9/a.png")"},
        {"staff_image_medium_Tobiah::AvatarFrame.Plain::x", R"(the avatar frame "AvatarFrame.Plain::x")"},
        {"Logo::AvatarFrame.Plain", R"(the avatar "Logo")"},
        {linked + "::AvatarFrame.Plain", "the avatar \"" + linked + "\""},  // Before the link.
        {"a\nforged line::AvatarFrame.Plain", R"(the avatar "a?forged line")"},
    };
    for (const auto& [field, refused] : cases) {
        EXPECT_THAT(refusal(field), testing::StartsWith("InvalidRequest: " + refused)) << field;
    }
    EXPECT_EQ(shown(), "::AvatarFrame.Plain") << "a refused avatar changes nothing";

    // The linked account's picture, as the server's own function gives it, and no other account's.
    player.Call(LinkFacebookAccountRequest{SocialAccessToken({"7", "Real Name"})});
    // The address from this function must match, character for character, what the avatar check
    // accepts. ASSERT stops the test here, since the checks below rest on it.
    const auto picture = player.Function("GetFacebookAvatarURL", {{"facebookID", "7"}});
    ASSERT_EQ(picture, linked);
    EXPECT_EQ(refusal(linked + "::AvatarFrame.Tide"), "");
    EXPECT_NE(refusal(SocialPictureAddress("8") + "::AvatarFrame.Tide"), "");
    player.Call(UnlinkFacebookAccountRequest{});
    // This is the address that was accepted before the unlinking, so the check has to follow the
    // link as it stands now.
    EXPECT_NE(refusal(linked + "::AvatarFrame.Tide"), "");
}

// Left behind, the picture would be refused at the player's next change of frame.
TEST_P(Accounts, TheLinkedPictureLeavesTheAvatarWithTheLinkAndTheFrameStays) {
    const std::string linked = SocialPictureAddress("7");
    const struct {
        const char* way;
        std::string avatar, after;
    } cases[] = {
        {"unlinked", linked + "::AvatarFrame.Tide", "::AvatarFrame.Tide"},
        {"taken by another player", linked + "::AvatarFrame.Tide", "::AvatarFrame.Tide"},
        {"linked to another account", linked + "::AvatarFrame.Tide", "::AvatarFrame.Tide"},
        {"unlinked", "staff_image_medium_Tobiah::AvatarFrame.Tide", "staff_image_medium_Tobiah::AvatarFrame.Tide"},
    };
    // Counting gives every case a new device id and so a new account. They all link social account
    // 7, which moves to whoever links it last.
    int players = 0;
    for (const auto& [way, avatar, after] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", way, avatar));
        Account player = Player(std::to_string(++players));
        player.Call(LinkFacebookAccountRequest{SocialAccessToken({"7", "Real Name"})});
        player.Call(UpdateAvatarUrlRequest{avatar});
        // `way` is a const char*, so comparing it with a literal would compare addresses; the
        // string_view makes it compare the text.
        if (way == std::string_view("unlinked")) {
            player.Call(UnlinkFacebookAccountRequest{});
        } else if (way == std::string_view("taken by another player")) {
            Player("other " + std::to_string(players))
                .Call(LinkFacebookAccountRequest{SocialAccessToken({"7", "Real Name"})});
        } else {
            // Linking 8 replaces 7 with no unlinking between, so the old picture has to be cleared
            // on this path too.
            player.Call(LinkFacebookAccountRequest{SocialAccessToken({"8", "Real Name"})});
        }
        EXPECT_EQ(player.Call(GetPlayerProfileRequest{}).AvatarUrl, after);
        // Sending the remaining avatar back must succeed, which it would not if the address of the
        // lost link were still part of it.
        EXPECT_FALSE(player.Try(UpdateAvatarUrlRequest{after}).error.has_value());
    }
}

TEST_P(Accounts, APlayerReachesNothingPrivateOfAnother) {
    Account owner = Player("1");
    Account other = Player("2");
    // The value is 1 MiB, 1,048,576 characters, so the check of its size below also shows that a
    // large save comes back uncut.
    owner.Call(UpdateUserDataRequest{{{"PlayerData", std::string(1 << 20, 'x')}, {"Language", "en"}}});
    owner.Call(UpdateUserDataRequest{{{"PublicProfile", "banner"}}, true});
    // An empty value is stored and not treated as a deletion: the read below returns Language as
    // "", while the key Missing, never written, is left out of the answer.
    owner.Call(UpdateUserDataRequest{{{"Language", ""}}});
    owner.Call(UpdateUserTitleDisplayNameRequest{"owner"});
    owner.Call(LinkFacebookAccountRequest{SocialAccessToken({"7", "Real Name"})});
    const std::string instance = owner.Call(PurchaseItemRequest{"gift", 0, "SC"}).Items.at(0).ItemInstanceId;

    EXPECT_EQ(owner.Call(GetUserDataRequest{"", {"Language", "Missing"}}).Data, (Texts{{"Language", ""}}));
    EXPECT_EQ(owner.Call(GetUserDataRequest{}).Data.at("PlayerData").size(), 1u << 20);
    // Only the entry sent with `true` is visible to others; the private ones are left out without
    // an error.
    EXPECT_EQ(other.Call(GetUserDataRequest{owner.Id()}).Data, (Texts{{"PublicProfile", "banner"}}));
    EXPECT_EQ(other.Call(GetAccountInfoRequest{"owner"}).FacebookFullName, "");
    // The instance exists, yet another player gets the answer for an unknown one.
    EXPECT_EQ(other.Refusal(ConsumeItemRequest{instance}), "UnknownItem");
    EXPECT_EQ(other.Refusal(SetProfileLanguageRequest{owner.Id(), "title_player_account", "de"}), "NotAllowed");
    for (const auto& [function, member] : {std::pair{"ResetProfile", "playfabID"},
                                           {"UpdateCurrencies", "PlayfabID"},
                                           {"ClaimPromotionalCode", "PlayfabID"},
                                           {"CheckForCompensation", "PlayfabID"}}) {
        // One object holds the arguments of all four functions, so that the refusal comes from the
        // owner's id and not from an argument left out. The member's spelling differs:
        // ResetProfile takes playfabID, the others PlayfabID.
        const Json parameter = {
            {member, owner.Id()}, {"Currencies", R"([{"id":"SC","amount":0}])"}, {"code", "harbour"}};
        EXPECT_EQ(other.Refusal(ExecuteCloudScriptRequest{function, parameter}), "NotAllowed") << function;
    }

    owner.Function("ResetProfile", {{"playfabID", owner.Id()}});
    // The reset clears private and public entries alike and leaves one marker key, which goes with
    // the next write: after that only PlayerData remains.
    EXPECT_THAT(owner.Call(GetUserDataRequest{}).Data, ElementsAre(testing::Key(kProfileResetKey)));
    owner.Call(UpdateUserDataRequest{{{"PlayerData", "{}"}}});
    EXPECT_THAT(owner.Call(GetUserDataRequest{}).Data, ElementsAre(testing::Key("PlayerData")));
}

TEST_P(Accounts, ASocialAccountMovesToWhoeverLinksItLast) {
    Account first = Player("1");
    Account second = Player("2");
    // The colon and space inside the name must come through the token unchanged.
    const LinkFacebookAccountRequest link{SocialAccessToken({"7", "A: B"})};
    first.Call(link);
    second.Call(link);
    EXPECT_EQ(first.Call(GetAccountInfoRequest{}).FacebookId, "");
    EXPECT_EQ(second.Call(GetAccountInfoRequest{}).FacebookFullName, "A: B");
    EXPECT_EQ(first.Refusal(LinkFacebookAccountRequest{"forged"}), "InvalidSocialToken");
    second.Call(UnlinkFacebookAccountRequest{});
    EXPECT_EQ(second.Call(GetAccountInfoRequest{}).FacebookId, "");
}

TEST_P(Accounts, BadRequestsGetANamedErrorAndChangeNothing) {
    Account player = Player("1");
    // Doubled braces are fmt's way to write one brace. The request id can be passed empty, since a
    // request without one is among the refused.
    const auto envelope = [&](std::string_view arguments, std::string_view requestId = "r") {
        return fmt::format(R"({{"session":"{}","requestId":"{}","arguments":{}}})", player.login.Session, requestId,
                           arguments);
    };
    const std::string add = "AddUserVirtualCurrency";
    // Among the amounts, 18446744073709551615 is 2 to the 64th less 1, which would be -1 if read
    // as a signed 64-bit number, and 1e999 is beyond a double. The text of kMaxRequestBytes
    // letters passes the size limit through the envelope around it. The 300-letter key follows a
    // good one, so the last check of the test also shows that the good one is not kept.
    const struct {
        std::string call, body, error;
    } cases[] = {
        {"DropEverything", envelope("{}"), "UnknownCall"},
        {"ExecuteCloudScript", envelope(R"({"FunctionName":"eval"})"), "UnknownCall"},
        {"ExecuteCloudScript", envelope(R"({"FunctionName":"getCardGacha","FunctionParameter":{"context":7}})"),
         "InvalidRequest"},
        {add, "", "InvalidRequest"},
        {add, "[]", "InvalidRequest"},
        {add, "{\"session\":\"\xff\"}", "InvalidRequest"},
        {add, std::string(100000, '['), "InvalidRequest"},
        {add, envelope("7"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC","Amount":5})", ""), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC","Amount":"5"})"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC","Amount":-5})"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC","Amount":18446744073709551615})"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC","Amount":1e999})"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"RM","Amount":5})"), "InvalidRequest"},
        {add, envelope(R"({"VirtualCurrency":"SC\u0000x","Amount":5})"), "InvalidRequest"},
        {"UpdateUserData", envelope(fmt::format(R"({{"Data":{{"a":"{}"}}}})", std::string(kMaxRequestBytes, 'x'))),
         "InvalidRequest"},
        {"UpdateUserData", envelope(fmt::format(R"({{"Data":{{"a":"1","{}":"2"}}}})", std::string(300, 'k'))),
         "InvalidRequest"},
    };
    for (const auto& [call, body, error] : cases) {
        // The bodies go straight to the transport, as typed requests could not produce such
        // malformed text. Should an answer carry no error, an empty one takes its place, so that
        // reading it does not throw.
        const PlayFabError answer = FromJsonText<AnswerEnvelope>(transport(call, body)).error.value_or(PlayFabError());
        EXPECT_EQ(answer.CodeName(), error) << body.substr(0, 200);
        // The error repeats the name of the call, even one that the backend does not know.
        EXPECT_EQ(answer.call, call) << body.substr(0, 200);
    }
    EXPECT_EQ(BalancesOf(player)["SC"], 500);
    EXPECT_THAT(player.Call(GetUserDataRequest{}).Data, IsEmpty());
}

ON_BOTH_DATABASES(Economy);

TEST_P(Economy, AnswersCountTheChangesHeldForThePlayerOnceEach) {
    Account player = Player("1");
    // `commits` is the player's own count of changes, sent with the answer. A read does not raise
    // it, and the first reading is 0 although the account was just made.
    const auto held = [&] { return player.Try(GetUserInventoryRequest{}).commits; };
    ASSERT_EQ(held(), 0);
    EXPECT_EQ(player.Try(AddUserVirtualCurrencyRequest{"SC", 5}, "add").commits, 1);
    EXPECT_EQ(player.Try(AddUserVirtualCurrencyRequest{"SC", 5}, "add").commits, 1);  // The first answer again.
    EXPECT_EQ(player.Refusal(SubtractUserVirtualCurrencyRequest{"SC", 1'000'000}), "InsufficientFunds");
    player.Call(UpdateUserDataRequest{{{"PlayerData", "{}"}}});
    // The add counts once, its repeat and the refused subtraction not at all, and the data write
    // is the second change.
    EXPECT_EQ(held(), 2);
    EXPECT_EQ(Player("2").Try(GetUserInventoryRequest{}).commits, 0);
}

TEST_P(Economy, StoredAnswersAreBoundedInBytesTooAndTheNewestRepeats) {
    Account player = Player("1");
    // With 256 packs a call, the last answer has over 20,000 characters. If the others are like
    // it, 200 calls produce more than 4,000,000, so the bound of 1 MiB and not the count of 500
    // decides what is kept: about 52 answers at most.
    const Json manyPacks = {{"context", std::vector<std::string>(256, "gold")}};
    std::string last;
    for (int call = 0; call < 200; ++call)
        last = *player.Call(ExecuteCloudScriptRequest{"getCardGacha", manyPacks}, fmt::format("pack{}", call))
                    .FunctionResult;
    ASSERT_GT(last.size(), 20'000u) << "answers large enough to pass the bound in far fewer than 500";

    const auto stored = Database(url).Value<std::int64_t>("SELECT SUM(LENGTH(body)) FROM answers").value();
    // The lower bound catches pruning that throws out too much: a full store should end within a
    // few answers of 1,048,576.
    EXPECT_GT(stored, 900'000);
    EXPECT_LE(stored, 1 << 20);
    EXPECT_EQ(player.Call(ExecuteCloudScriptRequest{"getCardGacha", manyPacks}, "pack199").FunctionResult, last);
}

TEST_P(Economy, BalancesStopAtTheirEndsAndARepeatChangesNothing) {
    Account player = Player("1");
    // A new account holds 500 SC, so 50 more make 550. Spending 551 is refused, then the same
    // request id with 550 succeeds and empties the balance.
    EXPECT_EQ(player.Call(AddUserVirtualCurrencyRequest{"SC", 50}, "push").Balance, 550);
    EXPECT_EQ(player.Refusal(SubtractUserVirtualCurrencyRequest{"SC", 551}, "spend"), "InsufficientFunds");
    EXPECT_EQ(player.Call(SubtractUserVirtualCurrencyRequest{"SC", 550}, "spend").Balance, 0)
        << "a refusal is not kept as the request's answer";
    EXPECT_EQ(player.Refusal(SubtractUserVirtualCurrencyRequest{"SC", 1}), "InsufficientFunds");
    // 60 HC plus INT32_MAX would overflow a 32-bit balance. It stops at the maximum, and the call
    // is not refused.
    EXPECT_EQ(player.Call(AddUserVirtualCurrencyRequest{"HC", INT32_MAX}).Balance, INT32_MAX);

    now = now.AddDays(400);
    // After 400 days the old session has run out, so the player logs in anew, on another backend.
    // The answer to "push" is still known and says 550 while the real balance stays 0: the repeat
    // is answered without crediting again.
    Account later(StartBackend(), "1");
    EXPECT_EQ(later.Call(AddUserVirtualCurrencyRequest{"SC", 50}, "push").Balance, 550);
    EXPECT_EQ(BalancesOf(later)["SC"], 0);
    EXPECT_EQ(Player("2").Call(AddUserVirtualCurrencyRequest{"SC", 1}, "push").Balance, 501)
        << "ids are each player's own";
}

TEST_P(Economy, APurchaseTakesThePriceCreditsCurrenciesAndAddsOneInstance) {
    Account player = Player("1");
    // The final balances follow from 500 SC, 60 HC and 20 EN: two packs cost 400 SC and bring 5 EN
    // each, and the offer costs 1 HC, which leaves 100, 59 and 30.
    const ItemInstance bought = player.Call(PurchaseItemRequest{"pack", 200, "SC"}).Items.back();
    player.Call(PurchaseItemRequest{"offer.0", 1, "HC"});
    player.Call(PurchaseItemRequest{"pack", 200, "SC"});
    // By now 100 SC are left, so a pack at its right price fails on funds. The other refusals are
    // for a price or currency that the item does not have, or for an item that does not exist.
    const struct {
        PurchaseItemRequest request;
        const char* error;
    } refused[] = {
        {{"pack", 200, "SC"}, "InsufficientFunds"}, {{"pack", 1, "SC"}, "WrongPrice"},
        {{"pack", 200, "HC"}, "WrongPrice"},        {{"gems", 199, "RM"}, "WrongPrice"},
        {{"Jab", 0, "SC"}, "WrongPrice"},           {{"offer.9", 1, "HC"}, "UnknownItem"},
    };
    for (const auto& [request, error] : refused) EXPECT_EQ(player.Refusal(request), error) << request.ItemId;

    // The last use removes the instance, so consuming it again finds nothing, and of the two packs
    // only the later one remains, listed after the offer.
    EXPECT_EQ(player.Call(ConsumeItemRequest{bought.ItemInstanceId}).RemainingUses, 0);
    EXPECT_EQ(player.Refusal(ConsumeItemRequest{bought.ItemInstanceId}), "UnknownItem");
    const UserInventory inventory = player.Call(GetUserInventoryRequest{});
    EXPECT_EQ(inventory.VirtualCurrency, (Balances{{"SC", 100}, {"HC", 59}, {"EN", 30}}));
    EXPECT_THAT(inventory.Inventory, ElementsAre(testing::Field(&ItemInstance::ItemId, "offer.0"),
                                                 testing::Field(&ItemInstance::ItemId, "pack")));
}

TEST_P(Economy, RealMoneyIsDeliveredOnlyWhereAllowedAndForItsOwnTransaction) {
    Account player = Player("1");
    const GrantRealMoneyPurchaseRequest grant{"gems", TestTransactionId("gems", "1")};
    EXPECT_EQ(Account(StartBackend(false), "1").Refusal(grant), "NotAllowed");
    // A transaction id is made for one item, so one made for the pack cannot deliver the gems.
    EXPECT_EQ(player.Refusal(GrantRealMoneyPurchaseRequest{"gems", TestTransactionId("pack", "1")}),
              "InvalidTransaction");
    // Here id and item agree, but the pack has no real-money price, which is a refusal of its own.
    EXPECT_EQ(player.Refusal(GrantRealMoneyPurchaseRequest{"pack", TestTransactionId("pack", "1")}), "WrongPrice");
    // Four backends deliver one transaction at once. Each must report success, yet the 100 HC
    // arrive once: 60 becomes 160.
    Race(player, [&](Account& racer) { EXPECT_EQ(racer.Refusal(grant), ""); });
    EXPECT_EQ(BalancesOf(player)["HC"], 160);
    EXPECT_EQ(Player("2").Refusal(grant), "InvalidTransaction");
}

TEST_P(Economy, BackendsOnOneDatabaseNeitherOverdrawNorRepeat) {
    Account player = Player("1");
    // From 2100 SC, the four racers make 32 attempts to buy at 200. Ten fit, costing 2000 and
    // bringing 50 EN, and the other 22 must be refused, leaving 100 SC.
    player.Call(AddUserVirtualCurrencyRequest{"SC", 1600});
    Race(player, [](Account& racer) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            racer.Try(PurchaseItemRequest{"pack", 200, "SC"});
            // The racers are copies of one player and use the same eight ids, so these 32 calls
            // are eight requests: HC goes from 60 to 68, not to 92.
            racer.Try(AddUserVirtualCurrencyRequest{"HC", 1}, "shared" + std::to_string(attempt));
        }
    });
    EXPECT_EQ(BalancesOf(player), (Balances{{"SC", 100}, {"HC", 68}, {"EN", 70}}));
    EXPECT_EQ(player.Call(GetUserInventoryRequest{}).Inventory.size(), 10u);
}

TEST_P(Economy, ARefusalAmongCallsAnsweredTogetherUndoesOnlyItself) {
    Account player = Player("1");
    const auto setBalances = [&](const char* requestId, const char* currencies) {
        const ExecuteCloudScriptRequest request{"UpdateCurrencies",
                                                {{"PlayfabID", player.Id()}, {"Currencies", currencies}}};
        // The envelope is built by hand with the player's session, because AnswerTogether takes
        // posted calls and not an Account.
        return PostedCall{"ExecuteCloudScript",
                          ToJsonText(RequestEnvelope{player.login.Session, requestId, ToJson(request)})};
    };
    const PostedCall calls[] = {setBalances("a", R"([{"id":"SC","amount":1}])"),
                                setBalances("b", R"([{"id":"HC","amount":2},{"id":"XX","amount":2}])"),
                                setBalances("c", R"([{"id":"EN","amount":3}])")};
    // In "b" the HC part is valid and comes before the unknown XX, so HC must be back at 60, while
    // "a" before it and "c" after it stay.
    Backend(std::make_shared<Content>(scratch.Folder(), now), url, {[this] { return now; }}).AnswerTogether(calls);
    EXPECT_EQ(BalancesOf(player), (Balances{{"SC", 1}, {"HC", 60}, {"EN", 3}}));
}

TEST_P(Economy, PacksAndGachasAreDrawnFromTheirTablesAndCreditNothing) {
    Account player = Player("1");
    // An unknown gacha id is no error: the draw falls back to 150 coins.
    EXPECT_EQ(player.Function("openGacha", {{"gachaID", "unknown"}}), R"([{"id":"coins","amount":150,"weight":1}])");
    EXPECT_EQ(ParseJson(*player.Function("openGacha", {{"gachaID", "Chest"}})).size(), 2u);

    // Each entry of context gives one pack, null included, even though students has only two
    // entries for the four packs.
    const Json packs = ParseJson(*player.Function("getCardGacha", ParseJson(R"({
        "context": ["card_generator", "wild", null, "gold"], "students": ["Tobiah", null],
        "validCards": ["Jab", "Hook", "block", "NoSuchCard"]})")));
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[0][0]["id"], "Hook");
    EXPECT_EQ(packs[1][0]["id"], "block");
    EXPECT_EQ(packs[2][0]["amount"], 2);
    // The cards of the gold pack come in no fixed order, so they are compared as a set. Three
    // cards that equal a set of three also show that none came twice and that NoSuchCard was not
    // drawn.
    EXPECT_EQ(std::set({packs[3][0]["id"], packs[3][1]["id"], packs[3][2]["id"]}),
              std::set<Json>({"Jab", "Hook", "block"}));
    EXPECT_EQ(ParseJson(*player.Function("getCardGacha", ParseJson(R"({"context": ["gold"]})")))[0].size(), 3u);
    EXPECT_EQ(BalancesOf(player)["SC"], 500);
}

TEST_P(Economy, CodesAndCompensationsAreGivenOnceWithinTheirDates) {
    Account player = Player("1");
    const auto claim = [&](const char* code) {
        return player.Function("ClaimPromotionalCode", {{"PlayfabID", player.Id()}, {"code", code}});
    };
    // Spaces around a code and its case are ignored, so the later claim of "Harbour" counts as the
    // same code and yields nothing. Such a claim is answered without a result, not with an error.
    EXPECT_EQ(claim(" hARBOUR "), R"({"rewards":[{"Type":0,"Qty":300}]})");
    for (const char* refused : {"Harbour", "old", "", "unknown"}) EXPECT_EQ(claim(refused), std::nullopt) << refused;

    const ExecuteCloudScriptRequest check{"CheckForCompensation", {{"PlayfabID", player.Id()}}};
    EXPECT_EQ(player.Call(check).FunctionResult, "[]");
    now = now.AddDays(1);
    // A fresh check after this one finds nothing due, yet repeating the id "lost" returns the
    // compensation again, so a reply that never arrived can still be fetched.
    const auto due = player.Call(check, "lost").FunctionResult;
    EXPECT_THAT(*due, testing::HasSubstr("outage"));
    EXPECT_EQ(player.Call(check).FunctionResult, "[]");
    EXPECT_EQ(player.Call(check, "lost").FunctionResult, due);
    // The clock stands at noon on 2 January 2030. The text counts ticks of 100 nanoseconds from
    // year 1: 621355968000000000 up to 1970 and then 1893585600 seconds.
    EXPECT_EQ(player.Function("GetServerTime"), "640291824000000000");
}

ON_BOTH_DATABASES(Standings);

TEST_P(Standings, LeaderboardsRankByValueAndThenByWhoGotThereFirst) {
    std::vector<Account> players;
    // The second between uploads settles ties: of the two players with 40, players[1] came first
    // and ranks above players[2].
    for (const int medals : {50, 40, 40, 30, 20, 10}) {
        now = now.AddSeconds(1);
        Score(players.emplace_back(Player(std::to_string(players.size()))), "Medals", medals);
    }
    Score(players[1], "Medals", 40);  // Uploaded again, as every save does.
    const auto around = [](Account player, int count) {
        return player.Call(GetLeaderboardAroundPlayerRequest{"Medals", count});
    };

    // A window of one is the player alone, still at position 1, so uploading the same 40 again did
    // not cost the earlier place.
    EXPECT_THAT(Rows(around(players[1], 1)), ElementsAre("1:40"));
    EXPECT_EQ(around(players[2], 1).Leaderboard.at(0).PlayerId, players[2].Id());
    // The window centres on the player and is pushed inward at the ends: positions 0 to 2 for the
    // first, 2 to 4 for the fourth, 3 to 5 for the sixth. A player who never scored is shown last,
    // with 0.
    EXPECT_THAT(Rows(around(players[0], 3)), ElementsAre("0:50", "1:40", "2:40"));
    EXPECT_THAT(Rows(around(players[3], 3)), ElementsAre("2:40", "3:30", "4:20"));
    EXPECT_THAT(Rows(around(players[5], 3)), ElementsAre("3:30", "4:20", "5:10"));
    EXPECT_THAT(Rows(around(Player("new"), 3)), ElementsAre("4:20", "5:10", "6:0"));
    // A score of 0 still holds a place, at position 5. Ten rows are asked for from position 4 but
    // only two exist, as the player "new" has no score and is not listed here.
    Score(players[0], "Medals", 0);
    EXPECT_THAT(Rows(players[0].Call(GetLeaderboardRequest{"Medals", 4, 10})), ElementsAre("4:10", "5:0"));
}

TEST_P(Standings, TheDailyRankingPaysEachClosedDayOnce) {
    Account winner = Player("1");
    Account second = Player("2");
    Account idle = Player("3");
    Score(winner, "DailyRanking", 9);
    Score(second, "DailyRanking", 3);
    Score(idle, "DailyRanking", 0);
    // Kept for its version, which names the day that is open now and goes stale once that day
    // closes.
    const StatisticValue yesterdays = second.Call(GetPlayerStatisticsRequest{{"DailyRanking"}}).Statistics.at(0);
    // The clock starts at noon on 1 January, so the day closes at the next midnight, and until
    // then there is nothing to collect.
    EXPECT_EQ(winner.Call(GetLeaderboardRequest{"DailyRanking", 0, 3}).NextReset, DateTime::FromParts(2030, 1, 2));
    EXPECT_EQ(winner.Function("CheckForDailyRankingReward"), std::nullopt);

    now = now.AddDays(3);
    EXPECT_EQ(second.Refusal(UpdatePlayerStatisticsRequest{{{"DailyRanking", 5, yesterdays.Version}}}),
              "StaleStatisticVersion");
    // Four backends meet the closed days at once. Should two of them pay the same day, the rewards
    // below would come double.
    Race(idle, [](Account& racer) {
        EXPECT_THAT(racer.Call(GetPlayerStatisticsRequest{{"DailyRanking"}}).Statistics, IsEmpty());
    });
    // This score falls on 4 January and the clock then moves to the 5th, so `second` is owed two
    // days: 20 for second place on the 1st and the first prize for the 4th. The days between had
    // no scores and pay nothing.
    Score(second, "DailyRanking", 1);
    now = now.AddDays(1);

    const std::string firstPlace =
        R"({"Type":10,"Qty":50},{"Type":82,"ID":"gold","Qty":1},{"Type":82,"ID":"gold","Qty":1})";
    EXPECT_EQ(winner.Function("CheckForDailyRankingReward"), "[" + firstPlace + "]");
    EXPECT_EQ(second.Function("CheckForDailyRankingReward"), R"([{"Type":10,"Qty":20},)" + firstPlace + "]");
    // Collecting empties what is owed, and `idle`, whose score was 0, is owed nothing at all.
    for (Account* player : {&winner, &second, &idle})
        EXPECT_EQ(player->Function("CheckForDailyRankingReward"), std::nullopt);
}

TEST_P(Standings, AFriendshipIsAskedAcceptedAndEndedOnBothSides) {
    Account asker = Player("1");
    Account asked = Player("2");
    Score(asked, "Medals", 7);
    const auto ask = [](Account& from, const std::string& id) {
        return from.Function("SendFriendRequest", {{"receiverID", id}});
    };
    EXPECT_EQ(ask(asker, asker.Id()), "notFound");
    EXPECT_EQ(ask(asker, "nobody"), "notFound");
    EXPECT_EQ(ask(asker, asked.Id()), "success");
    EXPECT_EQ(ask(asked, asker.Id()), "pendingResponse");
    // The tag describes the friend in the list, not the list's owner: the asker sees a receiver,
    // the asked player a sender.
    EXPECT_EQ(FriendTag(asker), kFriendReceiverTag);
    EXPECT_EQ(FriendTag(asked), kFriendSenderTag);
    // While the request waits, the asked player's 7 is not shown. The asker stands alone, with 0
    // for a statistic never sent.
    EXPECT_THAT(Rows(asker.Call(GetFriendLeaderboardRequest{"Medals"})), ElementsAre("0:0"));
    // Only the receiver can accept; for the asker there is no request to accept.
    EXPECT_EQ(asker.Refusal(ExecuteCloudScriptRequest{"AcceptFriendRequest", {{"friendID", asked.Id()}}}),
              "NoFriendRequest");

    asked.Function("AcceptFriendRequest", {{"friendID", asker.Id()}});
    EXPECT_EQ(ask(asker, asked.Id()), "alreadyFriends");
    EXPECT_EQ(FriendTag(asked), kFriendConfirmedTag);
    EXPECT_EQ(asker.Call(GetFriendsListRequest{}).Friends.at(0).Profile->Statistics.at(0).Value, 7);
    EXPECT_THAT(Rows(asker.Call(GetFriendLeaderboardRequest{"Medals"})), ElementsAre("0:7", "1:0"));

    // The function that declines a request also ends a confirmed friendship, here from the asker's
    // side, and a second call finds nothing to end and passes.
    asker.Function("DeclineFriendRequest", {{"friendID", asked.Id()}});
    asker.Function("DeclineFriendRequest", {{"friendID", asked.Id()}});
    // Joined, the two tags are empty only if both are.
    EXPECT_EQ(FriendTag(asker) + FriendTag(asked), "");
}

TEST_P(Standings, APlayerHoldsOnlyTheGamesStatisticsAndFewOfThem) {
    Account player = Player("1");
    // Padding the number with zeros to 54 digits makes, with the 10 letters of HarbourCup, 64
    // characters, the longest name taken; one more digit is refused below.
    const std::string longest = fmt::format("HarbourCup{:0>54}", 7);
    for (const std::string& name : {std::string("Medals"), std::string("DailyRanking"), std::string("HarbourCup12"),
                                    std::string("LanternTrial-1"), longest}) {
        EXPECT_EQ(player.Refusal(UpdatePlayerStatisticsRequest{{{name, 1, {}}}}), "") << name;
    }
    // A cup's name needs digits after it, with at most a minus between, and nothing else on either
    // side.
    for (const std::string& name :
         {std::string(), std::string("Wins"), std::string("HarbourCup"), std::string("HarbourCup{n}"),
          std::string("HarbourCup1x"), std::string("xHarbourCup1"), std::string("HarbourCup-"), longest + "0"}) {
        EXPECT_EQ(player.Refusal(UpdatePlayerStatisticsRequest{{{name, 1, {}}}}), "InvalidRequest") << name;
    }

    std::vector<StatisticUpdate> updates;
    // Five names are held from the first loop, so 1019 more fill the limit of 1024, from
    // LanternTrial100 to LanternTrial1118. LanternTrial99 would be the 1025th.
    for (int occurrence = 0; occurrence < 1024 - 5; ++occurrence) {
        updates.push_back({fmt::format("LanternTrial{}", 100 + occurrence), occurrence, {}});
    }
    EXPECT_EQ(player.Refusal(UpdatePlayerStatisticsRequest{updates}), "");
    EXPECT_EQ(player.Refusal(UpdatePlayerStatisticsRequest{{{"LanternTrial99", 1, {}}}}), "InvalidRequest");
    EXPECT_EQ(player.Refusal(UpdatePlayerStatisticsRequest{{{"LanternTrial100", 5, {}}}}), "") << "one already held";
}

TEST_P(Standings, AFriendsListCarriesOnlyMedalsAndRequestsWaitingAreBounded) {
    Account asked = Player("asked");
    std::vector<Account> askers;
    const auto ask = [&](Account& asker) { return asker.Function("SendFriendRequest", {{"receiverID", asked.Id()}}); };
    for (int each = 0; each < 100; ++each) {
        // The reference is used only until the next emplace_back, which may move the vector's
        // elements.
        Account& asker = askers.emplace_back(Player(std::to_string(each)));
        Score(asker, "Medals", each);
        Score(asker, "HarbourCup3", 9);
        EXPECT_EQ(ask(asker), "success");
    }
    Account late = Player("late");
    // This would be the 101st waiting request. Declining one, as below, frees its place, and the
    // player declined can ask anew.
    EXPECT_EQ(late.Refusal(ExecuteCloudScriptRequest{"SendFriendRequest", {{"receiverID", asked.Id()}}}), "NotAllowed");
    EXPECT_EQ(asked.Function("SendFriendRequest", {{"receiverID", late.Id()}}), "success")
        << "the player's own requests are not bounded by those waiting for them";
    asked.Function("DeclineFriendRequest", {{"friendID", askers[0].Id()}});
    EXPECT_EQ(ask(askers[0]), "success");

    const auto friends = asked.Call(GetFriendsListRequest{}).Friends;
    // The list holds the 100 requests received and the one sent to `late`.
    ASSERT_EQ(friends.size(), 101u);
    const auto statisticsOf = [&](const Account& other) {
        std::vector<std::string> shown;
        const auto entry = std::ranges::find(friends, other.Id(), &FriendInfo::FriendPlayFabId);
        for (const auto& statistic : entry->Profile->Statistics)
            shown.push_back(statistic.StatisticName + std::to_string(statistic.Value));
        return shown;
    };
    EXPECT_THAT(statisticsOf(askers[1]), ElementsAre("Medals1"));
    EXPECT_THAT(statisticsOf(late), IsEmpty());
}

ON_BOTH_DATABASES(Upgrade);

TEST_P(Upgrade, KeepsTheNewestOfTheAnswersStoredBeforeItByTheirTimes) {
    Account player = Player("1");
    {
        Database database(url);  // Taken back to the first version, whose answers had only their times.
        // An index goes before its column, because SQLite does not drop a column that is indexed.
        // With the rows of migrations 3 and up deleted, the next backend to start runs those
        // again.
        database.ExecuteScript("DROP INDEX answers_in_order");
        database.ExecuteScript("ALTER TABLE answers DROP COLUMN number");
        database.ExecuteScript("ALTER TABLE answers DROP COLUMN bytes");
        database.ExecuteScript("ALTER TABLE players DROP COLUMN answer_bytes");
        database.ExecuteScript("DROP INDEX players_by_look");
        database.ExecuteScript("ALTER TABLE players DROP COLUMN name_skeleton");
        database.Execute("DELETE FROM migrations WHERE number >= 3");
        for (int answer = 0; answer < 600; ++answer) {
            // An INSERT without column names relies on exactly the columns left after the drops.
            // The times fall as the numbers rise, so old000, at 1000, is the newest and old599, at
            // 401, the oldest, against the order of insertion.
            database.Execute("INSERT INTO answers VALUES (?, ?, 'AddUserVirtualCurrency', ?, '{}')", player.Id(),
                             fmt::format("old{:03}", answer), 1000 - answer);
        }
    }
    player.transport = StartBackend();
    player.Call(AddUserVirtualCurrencyRequest{"SC", 1}, "new");

    std::vector<std::string> kept;
    for (const auto& [id] : Database(url).Rows<std::string>("SELECT request_id FROM answers ORDER BY number")) {
        kept.push_back(id);
    }
    // The new answer and the 499 newest old ones, old000 to old498, make 500. In ascending number
    // they run from old498 through old000 to the new one, so the numbers follow the stored times.
    ASSERT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept.front(), "old498");
    EXPECT_EQ(kept.at(498), "old000");
    EXPECT_EQ(kept.back(), "new");
}

TEST_P(Upgrade, HoldsANewNameAgainstTheLookOfNamesTakenBeforeIt) {
    Account taken = Player("1");
    taken.Call(UpdateUserTitleDisplayNameRequest{"Alice"});
    {
        Database database(url);  // Taken back to the version that compared names by their case alone.
        database.ExecuteScript("DROP INDEX players_by_look");
        database.ExecuteScript("ALTER TABLE players DROP COLUMN name_skeleton");
        database.ExecuteScript("ALTER TABLE answers DROP COLUMN bytes");
        database.ExecuteScript("ALTER TABLE players DROP COLUMN answer_bytes");
        // Migration 3 stays applied here. Alice is left as a row without a stored look, which the
        // start of the next backend has to fill in.
        database.Execute("DELETE FROM migrations WHERE number >= 4");
    }
    // Both transports are replaced, as the backend from SetUp was started before the columns were
    // dropped.
    transport = taken.transport = StartBackend();
    Account other = Player("2");
    EXPECT_EQ(other.Refusal(UpdateUserTitleDisplayNameRequest{"\u0410lice"}), "NameTaken");
    EXPECT_EQ(other.Refusal(UpdateUserTitleDisplayNameRequest{"Bob"}), "");
}

TEST(Storage, RefusesADamagedFileInOneLineByNameAndLeavesItWhereItIs) {
    namespace fs = std::filesystem;
    const std::map<std::string, std::function<void(const fs::path&)>> damages = {
        {"cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"cut to one byte", [](const fs::path& file) { fs::resize_file(file, 1); }},
        {"given another's write-ahead log", GiveForeignLog},
        {"zeroed",
         [](const fs::path& file) {
             // The size stays as it was, so a look at the length alone would not notice the
             // damage.
             const std::string zeros(fs::file_size(file), '\0');
             std::ofstream(file) << zeros;
         }},
        {"a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"given an index name with a byte that is no text",
         [](const fs::path& file) {
             std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
             for (auto at = bytes.find("autoindex_migrations"); at != std::string::npos;
                  at = bytes.find("autoindex_migrations", at)) {
                 // Fourteen characters on from the match is the a of migrations. The byte E9
                 // followed by t is not valid UTF-8, and the changed place no longer matches,
                 // which moves the search on.
                 bytes[at + 14] = '\xe9';
             }
             std::ofstream(file, std::ios::binary) << bytes;
         }},
    };
    // A line break lies below the space, so this also holds the message to one line, and it rules
    // out the raw byte put into the index name.
    const auto printable = [](const std::string& text) {
        return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        server_support::ScratchContent scratch;
        const fs::path file = scratch.Folder() / "server data.db";
        {
            Database database(scratch.SqliteUrl());
            // 500 rows with digests of over 100 characters take at least 50,000 bytes, so cutting
            // the file in half loses pages in use. The block closes the database before the file
            // is touched.
            for (int row = 0; row < 500; ++row) {
                database.Execute("INSERT INTO players (id, device_digest, last_login, country) VALUES (?, ?, 0, '')",
                                 std::to_string(row), std::string(100, 'd') + std::to_string(row));
            }
        }
        damage(file);
        EXPECT_THAT(
            [&] { Database{scratch.SqliteUrl()}; },
            testing::ThrowsMessage<DamagedDatabase>(testing::AllOf(
                testing::HasSubstr(file.string()), testing::HasSubstr("docs/server.md"), testing::Truly(printable))));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    }
}

/// Names of what a maker of `file` may leave beside it, besides the database and its own log.
std::vector<std::string> Leftovers(const std::filesystem::path& file) {
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        const std::string own = file.filename().string();
        // SQLite's own -wal and -shm files may stand beside a database. Anything else that begins
        // with the file's name counts, such as "server data.db.new".
        if (name.starts_with(own) && name != own && name != own + "-wal" && name != own + "-shm") {
            leftovers.push_back(name);
        }
    }
    return leftovers;
}

void ExpectWholeAndNew(const std::string& url, const std::filesystem::path& file) {
    const auto migrations = "SELECT COUNT(*) FROM migrations";
    // Opening makes the database if there is none, so an absent file passes as well as a whole
    // one, while a half-made one throws here or fails the checks below.
    Database database(url);
    EXPECT_EQ(database.Value<std::string>("PRAGMA quick_check"), "ok");
    // A second database, made undisturbed in the same folder, gives the number of migrations to
    // expect. Its name does not begin with the file's, so Leftovers passes over it.
    EXPECT_EQ(database.Value<int>(migrations),
              Database("sqlite:" + (file.parent_path() / "untouched.db").string()).Value<int>(migrations));
    EXPECT_EQ(database.Value<int>("SELECT COUNT(*) FROM players"), 0);
    EXPECT_THAT(Leftovers(file), IsEmpty());
}

/// SQLite's own system calls that change what is on disk, each of which kills the process when its number comes.
namespace killing {

// Set in the child just before it opens the database: 1 kills at the first change, 3 at the third.
int countdown = 0;
// Holds SQLite's own functions, saved before they are replaced, so that the replacements can do
// the real work through them.
std::map<std::string, sqlite3_syscall_ptr> originals;

void Step() {
    // SIGKILL cannot be caught, so no destructor or handler gets to tidy up.
    if (--countdown == 0) ::raise(SIGKILL);
}

template <class Result, class... Arguments>
Result Call(const char* name, Arguments... arguments) {
    // Counting comes first, so the change that bears the fatal number does not happen: with 3, two
    // changes have been made.
    Step();
    return reinterpret_cast<Result (*)(Arguments...)>(originals.at(name))(arguments...);
}

int Open(const char* file, int flags, int mode) {
    // Only an open that may create a file counts as a change; others pass straight on, or steps
    // would be spent on calls that leave the disk alone.
    if (flags & O_CREAT) Step();
    return reinterpret_cast<int (*)(const char*, int, int)>(originals.at("open"))(file, flags, mode);
}
ssize_t Write(int descriptor, const void* bytes, size_t size) {
    return Call<ssize_t>("write", descriptor, bytes, size);
}
ssize_t WriteAt(int descriptor, const void* bytes, size_t size, off_t at) {
    return Call<ssize_t>("pwrite", descriptor, bytes, size, at);
}
ssize_t WriteAt64(int descriptor, const void* bytes, size_t size, off64_t at) {
    return Call<ssize_t>("pwrite64", descriptor, bytes, size, at);
}
int Truncate(int descriptor, off_t size) {
    return Call<int>("ftruncate", descriptor, size);
}
int Unlink(const char* file) {
    return Call<int>("unlink", file);
}

/// In a child of this process: makes the database at `url`, being killed at the `step`th change to the disk.
/// Whether the kill came before the database was made.
bool KilledWhileMaking(const std::string& url, int step) {
    // The fork keeps the replaced calls, the countdown and the kill inside the child, and SQLite
    // in the test process stays as it was.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3_vfs* unix = sqlite3_vfs_find(nullptr);
        const std::map<std::string, sqlite3_syscall_ptr> replacements = {
            {"open", reinterpret_cast<sqlite3_syscall_ptr>(&Open)},
            {"write", reinterpret_cast<sqlite3_syscall_ptr>(&Write)},
            {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt)},
            {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt64)},
            {"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&Truncate)},
            {"unlink", reinterpret_cast<sqlite3_syscall_ptr>(&Unlink)},
        };
        for (const auto& [name, replacement] : replacements) {
            originals[name] = unix->xGetSystemCall(unix, name.c_str());
            // A null means that this build of SQLite does not have the call, for example pwrite64,
            // so there is nothing to replace.
            if (originals[name]) unix->xSetSystemCall(unix, name.c_str(), replacement);
        }
        countdown = step;
        try {
            Database{url};
        } catch (...) {
            // _exit skips the exit handlers and output buffers inherited from the parent, which
            // would otherwise run or be written a second time. The 2 tells the parent that making
            // the database threw.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Three ends are told apart: killed as planned, finished before the count ran out, and failed
    // by itself, which is reported and also returns false.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the maker failed at step " << step;
    return false;
}

}  // namespace killing

TEST(Storage, AKillWhileADatabaseIsMadeLeavesNoneOrAWholeOne) {
    int step = 1;
    // Each round dies one change later, in a new folder, until one finishes unkilled because no
    // change is left to die at. The 1000 only keeps the loop from running without end.
    for (; step < 1000; ++step) {
        SCOPED_TRACE(fmt::format("killed at change {} to the disk", step));
        server_support::ScratchContent scratch;
        const bool killed = killing::KilledWhileMaking(scratch.SqliteUrl(), step);
        // Checked before the break, so the round that was not killed is examined too.
        ExpectWholeAndNew(scratch.SqliteUrl(), scratch.Folder() / "server data.db");
        if (!killed) break;
    }
    // If the calls were not being counted, the first round would finish unkilled and the loop
    // would end at 1 with nothing tested.
    EXPECT_GT(step, 10) << "each change to the disk has its turn";
}

TEST(Storage, ADraftLeftBesideNoDatabaseIsReplaced) {
    namespace fs = std::filesystem;
    // Each draft bears the database's name with .new after it. The third is a valid database with
    // one player, so being whole is no reason to keep it: the check demands zero players and no
    // .new file.
    const std::map<std::string, std::function<void(const fs::path&)>> drafts = {
        {"empty", [](const fs::path& draft) { std::ofstream{draft}; }},
        {"no database", [](const fs::path& draft) { std::ofstream{draft} << "half of something else"; }},
        {"whole but filled",
         [](const fs::path& draft) {
             Database("sqlite:" + draft.string())
                 .Execute("INSERT INTO players (id, device_digest, last_login) VALUES ('old', 'old', 0)");
         }},
    };
    for (const auto& [name, leave] : drafts) {
        SCOPED_TRACE(name);
        server_support::ScratchContent scratch;
        const fs::path file = scratch.Folder() / "server data.db";
        leave(file.string() + ".new");
        ExpectWholeAndNew(scratch.SqliteUrl(), file);
    }
}

TEST(Storage, ServersThatStartTogetherMakeOneDatabase) {
    server_support::ScratchContent scratch;
    {
        // The threads are joined when the vector goes out of scope, so the check below runs after
        // all four have opened and closed the database.
        std::vector<std::jthread> servers;
        for (int server = 0; server < 4; ++server) {
            servers.emplace_back([&] { EXPECT_NO_THROW(Database{scratch.SqliteUrl()}); });
        }
    }
    ExpectWholeAndNew(scratch.SqliteUrl(), scratch.Folder() / "server data.db");
}

}  // namespace
}  // namespace server
