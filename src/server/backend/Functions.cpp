/*
 * Runs the functions that a client calls by name through ExecuteCloudScriptRequest. Serve finds
 * the name in a fixed table, passes the JSON parameter to the function found there, and turns its
 * JSON result into the answer's text. The functions read their arguments through Member and act
 * for the context's player; those that are also sent the caller's own id check it with
 * RequireCaller before doing anything else. IsChanging reads its flag from the same table, so a
 * new function needs one entry for both.
 */
#include "server/backend/Functions.h"

#include <boost/algorithm/string/trim.hpp>

#include "protocol/backend/DataCalls.h"
#include "protocol/backend/StandInReceipts.h"
#include "protocol/backend/UntrustedJson.h"
#include "server/backend/DailyRanking.h"
#include "server/backend/Draws.h"
#include "server/backend/Economy.h"
#include "server/backend/Friends.h"
#include "server/content/FoldCase.h"

namespace server {

using namespace protocol;

namespace {

// Bounds the draws, and with them the size of the answer, that one getCardGacha call can ask for.
constexpr std::size_t kMaxPacksPerCall = 256;

/// A missing or null member reads as an empty value.
template <class T = std::string>
T Member(const Json& parameter, const char* name) {
    try {
        return parameter.contains(name) ? FromJson<T>(parameter[name]) : T();
    } catch (const JsonError& error) {
        throw error.Under(name);
    }
}

/// Some functions name a player. It can only be the caller.
void RequireCaller(const CallContext& context, const Json& parameter, const char* name) {
    // A missing id reads as empty text, so leaving the member out does not get round the
    // comparison.
    RefuseUnless(Member(parameter, name) == context.playerId, Code::NotAllowed, "a call acts on its caller only");
}

// A function returns a text, any other JSON value, or null for no result.

Json GetServerTime(CallContext& context, const Json&) {
    return std::to_string(context.now.Ticks);
}

Json OpenGacha(CallContext& context, const Json& parameter) {
    return ToJson(DrawGacha(context.content.FindGacha(Member(parameter, "gachaID")), context.random));
}

// The students list runs parallel to the pack ids, and the answer holds one drawn pack for each id
// in the same order.
Json GetCardGacha(CallContext& context, const Json& parameter) {
    const auto packIds = Member<std::vector<std::string>>(parameter, "context");
    const auto validCards = Member<std::vector<std::string>>(parameter, "validCards");
    auto students = Member<std::vector<std::string>>(parameter, "students");
    RefuseUnless(packIds.size() <= kMaxPacksPerCall, Code::InvalidRequest, "too many packs");
    // Makes students[index] valid for every pack: three packs with one student leave the last two
    // with an empty text, and surplus students are dropped.
    students.resize(packIds.size());
    Json packs = Json::array();
    for (std::size_t index = 0; index < packIds.size(); ++index) {
        const CardPack& pack = context.content.FindCardPack(packIds[index]);
        packs.push_back(ToJson(DrawCardPack(context.content, pack, students[index], validCards, context.random)));
    }
    return packs;
}

Json UpdateCurrencies(CallContext& context, const Json& parameter) {
    RequireCaller(context, parameter, "PlayfabID");
    // Currencies is a text that itself holds JSON, so it needs a parse of its own after the
    // parameter's.
    const auto balances = ParseUntrusted(Member(parameter, "Currencies"));
    RefuseUnless(balances && balances->is_array(), Code::InvalidRequest, "Currencies must be the text of an array");
    for (const Json& balance : *balances) {
        // An entry without an amount passes 0 on, and SetBalance refuses amounts below 0.
        SetBalance(context, Member(balance, "id"), Member<int>(balance, "amount"));
    }
    return nullptr;
}

// A request that cannot be made, such as "notFound", comes back as an ordinary result text and not
// as a refusal.
Json SendRequest(CallContext& context, const Json& parameter) {
    return SendFriendRequest(context, Member(parameter, "receiverID"));
}

Json AcceptRequest(CallContext& context, const Json& parameter) {
    AcceptFriendRequest(context, Member(parameter, "friendID"));
    return nullptr;
}

Json DeclineRequest(CallContext& context, const Json& parameter) {
    DeclineFriendRequest(context, Member(parameter, "friendID"));
    return nullptr;
}

Json GetFacebookAvatarURL(CallContext&, const Json& parameter) {
    return SocialPictureAddress(Member(parameter, "facebookID"));
}

// Clears data, statistics and inventory but leaves friendships alone. The row under
// kProfileResetKey, which holds the moment of the reset, must be written after user_data is
// emptied, or the deletion would take it too.
Json ResetProfile(CallContext& context, const Json& parameter) {
    RequireCaller(context, parameter, "playfabID");
    context.database.Execute("DELETE FROM user_data WHERE player_id = ?", context.playerId);
    context.database.Execute("DELETE FROM statistic_values WHERE player_id = ?", context.playerId);
    context.database.Execute("DELETE FROM inventory WHERE player_id = ?", context.playerId);
    context.database.Execute("INSERT INTO user_data VALUES (?, ?, ?, ?)", context.playerId, kProfileResetKey, false,
                             std::to_string(context.now.Ticks));
    GiveStartingBalances(context);
    return nullptr;
}

Json ClaimPromotionalCode(CallContext& context, const Json& parameter) {
    RequireCaller(context, parameter, "PlayfabID");
    // Typing " ABC " or "abc" finds the same entry, provided that the content's keys have been
    // folded by the same rule.
    const auto code = context.content.codes.find(FoldCase(boost::trim_copy(Member(parameter, "code"))));
    // The order matters: Claim runs last, so a code that is unknown or not open uses up no claim.
    // It is given the stored key, so different spellings of a code share one claim.
    const bool granted =
        code != context.content.codes.end() && code->second.IsOpen(context.now) && context.Claim("code", code->first);
    return granted ? code->second.bundle : Json();
}

Json CheckForCompensation(CallContext& context, const Json& parameter) {
    RequireCaller(context, parameter, "PlayfabID");
    Json due = Json::array();
    for (const auto& [id, compensation] : context.content.compensations) {
        // The window is tested first, so a compensation that is not open yet is not claimed too
        // early.
        if (compensation.IsOpen(context.now) && context.Claim("compensation", id)) {
            due.push_back(compensation.bundle);
        }
    }
    // With nothing due this is an empty array, which reaches the client as "[]", unlike the
    // ranking reward below, which then gives no result.
    return due;
}

Json CheckForDailyRankingReward(CallContext& context, const Json&) {
    Json due = TakeRankingRewards(context);
    return due.empty() ? Json() : due;
}

struct Function {
    Json (*run)(CallContext&, const Json&);
    bool changing;
};

// Names match exactly, case included: "openGacha" is found and "OpenGacha" is not. IsChanging
// refuses an unknown name through this lookup as well.
const Function& FindFunction(const std::string& name) {
    static const std::map<std::string, Function> functions = {
        {"GetServerTime", {GetServerTime, false}},
        {"GetFacebookAvatarURL", {GetFacebookAvatarURL, false}},
        {"openGacha", {OpenGacha, true}},
        {"getCardGacha", {GetCardGacha, true}},
        {"UpdateCurrencies", {UpdateCurrencies, true}},
        {"SendFriendRequest", {SendRequest, true}},
        {"AcceptFriendRequest", {AcceptRequest, true}},
        {"DeclineFriendRequest", {DeclineRequest, true}},
        {"ResetProfile", {ResetProfile, true}},
        {"ClaimPromotionalCode", {ClaimPromotionalCode, true}},
        {"CheckForCompensation", {CheckForCompensation, true}},
        {"CheckForDailyRankingReward", {CheckForDailyRankingReward, true}},
    };
    const auto found = functions.find(name);
    RefuseUnless(found != functions.end(), Code::UnknownCall, "no such function");
    return found->second;
}

}  // namespace

bool IsChanging(const ExecuteCloudScriptRequest& request) {
    return FindFunction(request.FunctionName).changing;
}

FunctionAnswer Serve(CallContext& context, const ExecuteCloudScriptRequest& request) {
    const Json result = FindFunction(request.FunctionName).run(context, request.FunctionParameter);
    // A null result becomes a default answer, so a function that only acts returns nullptr.
    if (result.is_null()) {
        return {};
    }
    // A text goes out bare, as success without JSON quotes, while arrays and objects are written
    // out as JSON.
    return {result.is_string() ? result.get<std::string>() : DumpJson(result)};
}

}  // namespace server
