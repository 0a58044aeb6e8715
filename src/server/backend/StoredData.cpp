/*
 * Serves title documents from the loaded content and keeps small named texts for players in the
 * `user_data` table. Reads may concern another player, but writes go to the caller's own rows.
 */
#include "server/backend/StoredData.h"

namespace server {

using namespace protocol;

namespace {

constexpr int kMaxUserDataEntries = 16;

}  // namespace

TextTable Serve(CallContext& context, const GetTitleDataRequest& request) {
    TextTable table;
    // The set drops repeated keys, so a document is expanded and written out once per request. A
    // key without a document is left out of the answer.
    for (const std::string& key : std::set(request.Keys.begin(), request.Keys.end())) {
        if (auto text = context.content.TitleText(key, context.now)) {
            table.Data[key] = std::move(*text);
        }
    }
    return table;
}

TextTable Serve(CallContext& context, const GetUserDataRequest& request) {
    const std::string& owner = request.PlayerId.empty() ? context.playerId : request.PlayerId;
    // Bound to `is_public >= ?`: the owner passes 0 and sees every row, anyone else passes 1 and
    // sees public rows only.
    const bool publicOnly = owner != context.playerId;
    TextTable table;
    for (auto& [key, content] : context.database.Rows<std::string, std::string>(
             "SELECT name, content FROM user_data WHERE player_id = ? AND is_public >= ?", owner, publicOnly)) {
        if (request.Keys.empty() || std::ranges::count(request.Keys, key) > 0) {
            table.Data[key] = std::move(content);
        }
    }
    return table;
}

EmptyResult Serve(CallContext& context, const UpdateUserDataRequest& request) {
    // Must run before the inserts, so that a request which also holds `kProfileResetKey` still
    // stores that entry.
    if (request.Data.contains(kSaveDocumentKey)) {
        context.database.Execute("DELETE FROM user_data WHERE player_id = ? AND name = ?", context.playerId,
                                 kProfileResetKey);
    }
    for (const auto& [key, content] : request.Data) {
        RequireShortText(key, "a key");
        context.database.Execute(
            "INSERT INTO user_data VALUES (?, ?, ?, ?) ON CONFLICT (player_id, name) "
            "DO UPDATE SET is_public = excluded.is_public, content = excluded.content",
            context.playerId, key, request.Public, content);
        // Counted after the write because replacing an entry adds no row: with 16 stored, an
        // overwrite passes and a new key makes 17.
        RefuseUnless(context.database.Value<int>("SELECT COUNT(*) FROM user_data WHERE player_id = ?",
                                                 context.playerId) <= kMaxUserDataEntries,
                     Code::InvalidRequest, "too many entries");
    }
    return {};
}

}  // namespace server
