/*
 * Stores players' statistics and builds leaderboards from them: a global page, the rows around the
 * caller, and the caller's circle of friends. A higher amount ranks first, then the earlier moment
 * of reaching it, then the smaller player id; the global query and Standing must spell out this
 * same order, or positions would disagree between boards. Anything that reads or writes the daily
 * ranking first goes through OpenTodaysRanking, which also supplies the version that updates are
 * checked against. Positions start at 0.
 */
#include "server/backend/Statistics.h"

#include <algorithm>

#include "server/backend/Accounts.h"
#include "server/backend/DailyRanking.h"

namespace server {

using namespace protocol;

namespace {

// The refusal in OpenLeaderboard spells this number out in its text, so the two have to change
// together.
constexpr int kMaxLeaderboardRows = 100;
// About ten years of every tournament.
constexpr int kMaxStatisticsPerPlayer = 1024;
constexpr std::size_t kMaxStatisticNameBytes = 64;

/// Whether the name matches a pattern of the content, whose "{n}" stands for an occurrence's number.
bool MatchesStatistic(std::string_view name, std::string_view pattern) {
    // With the pattern "cup{n}_wins", the name "cup-12_wins" leaves "-12", drops the minus and
    // passes on "12". A pattern without "{n}" has to equal the name.
    const auto hole = pattern.find("{n}");
    if (hole == std::string_view::npos) return name == pattern;
    const std::string_view prefix = pattern.substr(0, hole);
    const std::string_view suffix = pattern.substr(hole + 3);
    // The length test requires at least one character for the number and keeps prefix and suffix
    // from overlapping: "aba" starts with "ab" and ends with "ba", yet must not match "ab{n}ba".
    // It also keeps the subtraction below from wrapping around.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
        return false;
    }
    std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // One leading minus is allowed, and a minus with no digits after it fails the next test.
    if (number.starts_with('-')) number.remove_prefix(1);
    return !number.empty() && std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Players hold only the statistics that the game keeps, so that nobody can pile up others that every reader pays for.
void RequireGameStatistic(const Content& content, const std::string& name) {
    // The length is tested first, so an overlong name is refused without being compared with the
    // patterns.
    RefuseUnless(name.size() <= kMaxStatisticNameBytes &&
                     std::ranges::any_of(content.statisticNames,
                                         [&](const std::string& pattern) { return MatchesStatistic(name, pattern); }),
                 Code::InvalidRequest, "the game keeps no such statistic");
}

/// Only the daily ranking is ever reset.
std::uint32_t OpenStatistic(CallContext& context, const std::string& name) {
    // Returns the version that an update must name: the ranking's present one, or 0 for any other
    // statistic.
    return name == kDailyRankingStatistic ? OpenTodaysRanking(context) : 0;
}

LeaderboardResult OpenLeaderboard(CallContext& context, const std::string& name, int count) {
    RefuseUnless(count >= 0 && count <= kMaxLeaderboardRows, Code::InvalidRequest,
                 "a leaderboard has at most 100 rows");
    // The version is not needed here; the call is made so that today's ranking is open before its
    // rows are read.
    OpenStatistic(context, name);
    return {{}, name == kDailyRankingStatistic ? std::optional(NextRankingReset(context.now)) : std::nullopt};
}

// The position follows from the rows already on the board, so callers must append best first: with
// firstPosition 5, the third row gets 7.
void AppendEntry(CallContext& context, LeaderboardResult& board, int firstPosition, const std::string& playerId,
                 int value) {
    const PlayerProfileView profile = ProfileOf(context, playerId);
    const int position = firstPosition + static_cast<int>(board.Leaderboard.size());
    board.Leaderboard.push_back({position, value, playerId, profile.DisplayName, profile});
}

/// A player's id and value.
using Score = std::tuple<std::string, int>;

/// A place in a leaderboard's order. Walking the index from it costs nothing like skipping to it by an offset.
struct Standing {
    // Held by reference, so a Standing must not outlive the database it was made from.
    Database& database;
    std::string name;
    std::int64_t amount;
    std::int64_t reached;
    std::string playerId;

    // Adds the higher amounts to the equal ones that come earlier by moment, then by id. The sum
    // is the zero-based position: with 90 and an earlier 80 ahead of one's own 80, it is 1 + 1 =
    // 2.
    int CountAbove() const {
        return *database.Value<int>("SELECT COUNT(*) FROM statistic_values WHERE name = ? AND amount > ?", name,
                                    amount) +
               *database.Value<int>(
                   "SELECT COUNT(*) FROM statistic_values "
                   "WHERE name = ? AND amount = ? AND (reached, player_id) < (?, ?)",
                   name, amount, reached, playerId);
    }

    // Both give the nearest first.
    std::vector<Score> Above(int count) const {
        return Nearest(count, "(reached, player_id) < (?, ?) ORDER BY reached DESC, player_id DESC",
                       "amount > ? ORDER BY amount, reached DESC, player_id DESC");
    }
    std::vector<Score> Below(int count) const {
        return Nearest(count, "(reached, player_id) > (?, ?) ORDER BY reached, player_id",
                       "amount < ? ORDER BY amount DESC, reached, player_id");
    }

    // Reads equal amounts first, as they stand closest, and fills what is left of count from the
    // amounts beyond. The two fragments become part of the SQL text, so they must be literals,
    // while values are bound: amongEquals takes the moment and the id, beyondEquals the amount.
    // The comparisons are strict, so the player's own row is not among the results.
    std::vector<Score> Nearest(int count, const char* amongEquals, const char* beyondEquals) const {
        const std::string select = "SELECT player_id, amount FROM statistic_values WHERE name = ? AND ";
        auto scores = database.Rows<std::string, int>(select + "amount = ? AND " + amongEquals + " LIMIT ?", name,
                                                      amount, reached, playerId, count);
        std::ranges::move(database.Rows<std::string, int>(select + beyondEquals + " LIMIT ?", name, amount,
                                                          count - std::ssize(scores)),
                          std::back_inserter(scores));
        return scores;
    }
};

}  // namespace

std::vector<StatisticValue> StatisticsOf(CallContext& context, const std::string& playerId) {
    // Opened before the query, so that the version and the rows listed belong to the same ranking.
    const std::uint32_t rankingVersion = OpenTodaysRanking(context);
    std::vector<StatisticValue> statistics;
    for (const auto& [name, value] : context.database.Rows<std::string, int>(
             "SELECT name, amount FROM statistic_values WHERE player_id = ? ORDER BY name", playerId)) {
        statistics.push_back({name, value, name == kDailyRankingStatistic ? rankingVersion : 0});
    }
    return statistics;
}

EmptyResult Serve(CallContext& context, const UpdatePlayerStatisticsRequest& request) {
    for (const auto& [name, value, version] : request.Statistics) {
        RequireGameStatistic(context.content, name);
        const std::uint32_t present = OpenStatistic(context, name);
        // An update without a version is taken as meant for the present one. A ranking update that
        // names version 6 when 7 is open is refused, so a score from before a reset does not enter
        // the new ranking.
        RefuseUnless(version.value_or(present) == present, Code::StaleStatisticVersion, "the statistic has been reset");
        // An unchanged value keeps its moment, and with it its place among equals.
        context.database.Execute(
            "INSERT INTO statistic_values VALUES (?, ?, ?, ?) ON CONFLICT (player_id, name) DO UPDATE "
            "SET amount = excluded.amount, reached = excluded.reached WHERE statistic_values.amount <> excluded.amount",
            context.playerId, name, value, context.now.Ticks);
    }
    // Counted after the writes, because updates of statistics already held add no rows.
    RefuseUnless(context.database.Value<int>("SELECT COUNT(*) FROM statistic_values WHERE player_id = ?",
                                             context.playerId) <= kMaxStatisticsPerPlayer,
                 Code::InvalidRequest, "too many statistics");
    return {};
}

PlayerStatistics Serve(CallContext& context, const GetPlayerStatisticsRequest& request) {
    auto statistics = StatisticsOf(context, context.playerId);
    // Names that were asked for but are not held are simply absent from the answer.
    std::erase_if(statistics, [&](const StatisticValue& statistic) {
        return std::ranges::count(request.StatisticNames, statistic.StatisticName) == 0;
    });
    return {statistics};
}

LeaderboardResult Serve(CallContext& context, const GetLeaderboardRequest& request) {
    RefuseUnless(request.StartPosition >= 0, Code::InvalidRequest, "positions start at 0");
    LeaderboardResult board = OpenLeaderboard(context, request.StatisticName, request.MaxResultsCount);
    for (const auto& [playerId, value] : context.database.Rows<std::string, int>(
             "SELECT player_id, amount FROM statistic_values WHERE name = ? "
             "ORDER BY amount DESC, reached, player_id LIMIT ? OFFSET ?",
             request.StatisticName, request.MaxResultsCount, request.StartPosition)) {
        AppendEntry(context, board, request.StartPosition, playerId, value);
    }
    return board;
}

LeaderboardResult Serve(CallContext& context, const GetLeaderboardAroundPlayerRequest& request) {
    const std::string& name = request.StatisticName;
    const int count = request.MaxResultsCount;
    // OpenLeaderboard lets a count of 0 through, but here one row is always the caller's.
    RefuseUnless(count > 0, Code::InvalidRequest, "the caller's row needs room");
    LeaderboardResult board = OpenLeaderboard(context, name, count);
    const auto own = context.database.Rows<int, std::int64_t>(
        "SELECT amount, reached FROM statistic_values WHERE player_id = ? AND name = ?", context.playerId, name);
    const auto [value, reached] = own.empty() ? std::tuple<int, std::int64_t>() : own.front();
    // A caller without a row is placed below every stored int, even negative ones, and is still
    // shown with the value 0. CountAbove then counts all rows of the statistic, and Below finds
    // none.
    const Standing standing{context.database, name, own.empty() ? INT64_MIN : value, reached, context.playerId};

    // At either end of the list, one side makes up for what the other lacks.
    std::vector<Score> scores = standing.Above(count - 1);
    // Up to count - 1 rows have been read from above, and this leaves room for at most count / 2
    // of them. For a count of 10 with 9 above, up to 4 are read from below; with only 2 above, up
    // to 7.
    std::vector<Score> below = standing.Below(count - 1 - std::min(count / 2, static_cast<int>(scores.size())));
    // Trims the upper side to the room that is left. In the case of 9 above, 4 found below leave
    // 5, and only 1 below leaves 8; with the caller both make 10 rows.
    scores.resize(std::min(scores.size(), count - 1 - below.size()));
    // Needs the trimmed size: a caller with 12 players above and 5 of them shown starts the board
    // at position 7.
    const int first = standing.CountAbove() - static_cast<int>(scores.size());
    // Above gives the nearest first, while the board is filled from the best down.
    std::ranges::reverse(scores);
    scores.emplace_back(context.playerId, value);
    std::ranges::move(below, std::back_inserter(scores));
    for (const auto& [playerId, score] : scores) AppendEntry(context, board, first, playerId, score);
    return board;
}

// Ranks the caller and confirmed friends among themselves, so positions are places in this circle
// and not in the global board. Members without the statistic count as 0, and NULLS LAST puts them
// after those who really hold a 0. The limit applies to the caller too, who may therefore be
// missing from a short board.
LeaderboardResult Serve(CallContext& context, const GetFriendLeaderboardRequest& request) {
    LeaderboardResult board = OpenLeaderboard(context, request.StatisticName, request.MaxResultsCount);
    for (const auto& [playerId, value] : context.database.Rows<std::string, int>(
             "SELECT circle.id, COALESCE(amount, 0) AS score FROM ("
             "  SELECT id FROM players WHERE id = ?"
             "  UNION SELECT second_id FROM friendships WHERE first_id = ? AND confirmed = 1"
             "  UNION SELECT first_id FROM friendships WHERE second_id = ? AND confirmed = 1) AS circle "
             "LEFT JOIN statistic_values ON player_id = circle.id AND name = ? "
             "ORDER BY score DESC, reached NULLS LAST, circle.id LIMIT ?",
             context.playerId, context.playerId, context.playerId, request.StatisticName, request.MaxResultsCount)) {
        AppendEntry(context, board, 0, playerId, value);
    }
    return board;
}

}  // namespace server
