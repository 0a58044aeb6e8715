/*
 * Answers the account requests: login, profile, display name, avatar, language, linked social
 * account and push token. Login finds or creates the player and puts the id in `context.playerId`;
 * the other handlers take the caller from there. What they share is the player's row in `players`,
 * where some columns depend on others: the name with its two search keys, and the avatar picture
 * with the linked social account. Handlers make their checks before they write, and code that
 * changes one of these columns must keep the others in step.
 */
#include "server/backend/Accounts.h"

#include "protocol/backend/StandInReceipts.h"
#include "server/backend/Economy.h"
#include "server/backend/Secrets.h"
#include "server/content/FoldCase.h"
#include "server/content/PlayerNames.h"

namespace server {

using namespace protocol;

namespace {

constexpr std::size_t kPlayerIdBytes = 8;
constexpr std::size_t kMaxAddressBytes = 2048;
// The kind under which `CreateAccount` records its request and `RepeatsCreatingLogin` looks it up.
constexpr std::string_view kCreatingLogin = "creating login";

void CreateAccount(CallContext& context, const std::string& deviceDigest) {
    const std::string& wanted = context.settings.firstPlayerId;
    // The configured id goes to the first account that finds it unused; later accounts, or all of
    // them when the setting is empty, get a random one.
    const bool free = !wanted.empty() && !context.database.Value<int>("SELECT 1 FROM players WHERE id = ?", wanted);
    // Set before the steps below, which are handed the context and not the id.
    context.playerId = free ? wanted : SecureRandomHex(kPlayerIdBytes);
    context.database.Execute("INSERT INTO players (id, device_digest, last_login, country) VALUES (?, ?, ?, ?)",
                             context.playerId, deviceDigest, context.now.Ticks, context.settings.country);
    GiveStartingBalances(context);
    // Remembers which request made the account, so that a repeat of it can be recognised.
    context.Claim(kCreatingLogin, context.requestId);
}

// True when this very request created the account earlier, as when a client sends its login again
// after losing the answer. Needs `context.playerId` to be set.
bool RepeatsCreatingLogin(CallContext& context) {
    return context.database
        .Value<int>("SELECT 1 FROM claims WHERE player_id = ? AND kind = ? AND name = ?", context.playerId,
                    kCreatingLogin, context.requestId)
        .has_value();
}

/// Up to a few printable characters of a text that a player sent, to name it in a refusal.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMostShown = 60;
    std::string shown;
    // Works on bytes, so a letter that takes two bytes in UTF-8 shows as two question marks.
    for (const char c : text.substr(0, kMostShown)) shown += c >= ' ' && c <= '~' ? c : '?';
    return fmt::format("\"{}\"{}", shown, text.size() > kMostShown ? "..." : "");
}

/// Other players' games show the avatar, so it names nothing that would have them fetch an address: its picture is
/// one that the avatar catalogue lists, the picture of the caller's linked social account as GetFacebookAvatarURL
/// gives it, or none (the default); and its frame is one that the catalogue lists.
void RequireKnownAvatar(CallContext& context, const std::string& field) {
    // The first "::" divides the field: "::gold" has no picture and the frame "gold".
    const std::size_t separator = field.find("::");
    RefuseUnless(separator != std::string::npos, Code::InvalidRequest, "the avatar has no \"::\" before its frame");
    const std::string picture = field.substr(0, separator);
    const std::string frame = field.substr(separator + 2);
    const auto linked = [&] {
        const auto socialId =
            context.database.Value<std::string>("SELECT social_id FROM players WHERE id = ?", context.playerId);
        // An account without a link has an empty social id, which must not be turned into an
        // address to compare with.
        return socialId && !socialId->empty() && picture == SocialPictureAddress(*socialId);
    };
    // The database is asked last, and only about a picture that the catalogue does not list.
    if (!picture.empty() && !context.content.avatarPictures.contains(picture) && !linked()) {
        throw Refusal(Code::InvalidRequest,
                      fmt::format("the avatar {} is neither a packaged picture nor the linked account's picture",
                                  Excerpt(picture)));
    }
    // There is no exception for an empty frame: it too must be in the catalogue.
    if (!context.content.avatarFrames.contains(frame)) {
        throw Refusal(Code::InvalidRequest, fmt::format("the avatar frame {} is not a packaged frame", Excerpt(frame)));
    }
}

/// A player's avatar may show the picture of their linked social account only while it is linked: once the link goes,
/// the avatar would be refused at its next change of frame and other players' games would go on showing it. It keeps
/// its frame and takes the default picture.
void DropSocialPicture(CallContext& context, const std::string& playerId) {
    // Reads the social id from the row, so callers must run this before they clear or replace that
    // id. Afterwards the old picture could no longer be recognised.
    const auto rows = context.database.Rows<std::string, std::string>(
        "SELECT social_id, avatar_url FROM players WHERE id = ? AND social_id <> ''", playerId);
    if (rows.empty()) return;
    const auto& [socialId, avatar] = rows.front();
    const std::size_t separator = avatar.find("::");
    // Without a separator the whole text counts as the picture. A picture other than the linked
    // account's is left alone.
    if (avatar.substr(0, separator) != SocialPictureAddress(socialId)) return;
    // Keeps the separator along with the frame, so what is stored still has the form that
    // `RequireKnownAvatar` expects.
    const std::string frameOnly = separator == std::string::npos ? "" : avatar.substr(separator);
    context.database.Execute("UPDATE players SET avatar_url = ? WHERE id = ?", frameOnly, playerId);
}

// Finds the player by the folded name, so case makes no difference. The second condition keeps a
// name that folds to nothing from matching players whose key is empty.
std::optional<std::string> OwnerOfName(CallContext& context, const std::string& name) {
    return context.database.Value<std::string>("SELECT id FROM players WHERE name_key = ? AND name_key <> ''",
                                               FoldCase(name));
}

}  // namespace

// Finds the account by a digest of the device id, or creates it if the request allows that. Both
// paths leave `context.playerId` set, which the session secret issued at the end depends on.
LoginResult Serve(CallContext& context, const LoginWithAndroidDeviceIDRequest& request) {
    RequireShortText(request.AndroidDeviceId, "the device id");
    RequireShortText(context.requestId, "the request id");
    const std::string deviceDigest = Digest(request.AndroidDeviceId);
    const auto known = context.database.Rows<std::string, std::int64_t>(
        "SELECT id, last_login FROM players WHERE device_digest = ?", deviceDigest);

    LoginResult result;
    if (known.empty()) {
        RefuseUnless(request.CreateAccount, Code::AccountNotFound, "this device has no account");
        CreateAccount(context, deviceDigest);
    } else {
        context.playerId = std::get<0>(known.front());
        // A repeat of the creating request is answered like the first one, with no last login
        // time, so the client still sees a new account. A login under another request id gets the
        // time.
        if (!RepeatsCreatingLogin(context)) {
            result.LastLoginTime = DateTime{std::get<1>(known.front())};
        }
        // The result above uses the time read before this update, so the player is told of the
        // previous login and not of this one.
        context.database.Execute("UPDATE players SET last_login = ? WHERE id = ?", context.now.Ticks, context.playerId);
    }
    result.PlayerId = context.playerId;
    result.Session = IssueSecret(context, kSessionSecret);
    return result;
}

PlayerProfileView ProfileOf(CallContext& context, const std::string& playerId) {
    const auto rows = context.database.Rows<std::string, std::string, std::string>(
        "SELECT display_name, avatar_url, country FROM players WHERE id = ?", playerId);
    RefuseUnless(!rows.empty(), Code::AccountNotFound, "no such player");
    const auto& [name, avatar, country] = rows.front();
    // An empty country in the table means unknown and is returned as no value.
    return {name, avatar, country.empty() ? std::nullopt : std::optional(country), {}};
}

PlayerProfileView Serve(CallContext& context, const GetPlayerProfileRequest& request) {
    // An empty id asks for the caller's own profile.
    return ProfileOf(context, request.PlayerId.empty() ? context.playerId : request.PlayerId);
}

RealtimeToken Serve(CallContext& context, const GetPhotonAuthenticationTokenRequest&) {
    return {IssueSecret(context, kRealtimeSecret)};
}

DisplayNameResult Serve(CallContext& context, const UpdateUserTitleDisplayNameRequest& request) {
    if (const auto fault = WhyNameIsRefused(request.DisplayName)) {
        throw Refusal(Code::InvalidName, *fault);
    }
    // A name without an owner is treated as the caller's, so it passes. So does the caller's
    // present name, for example to change its case.
    RefuseUnless(OwnerOfName(context, request.DisplayName).value_or(context.playerId) == context.playerId,
                 Code::NameTaken, "another player has this name");
    // A name that only looks like another's would let its player pass for them in every list and challenge.
    const std::string skeleton = NameSkeleton(request.DisplayName);
    // Leaves out the caller's own row, or a small change to one's own name would be refused as a
    // lookalike.
    RefuseUnless(!context.database.Value<int>("SELECT 1 FROM players WHERE name_skeleton = ? AND id <> ?", skeleton,
                                              context.playerId),
                 Code::NameTaken, "another player's name looks the same");
    // The three columns change together because the two checks above search the keys and not the
    // displayed name. A stale key would go on blocking the old name and leave the new one free for
    // others.
    context.database.Execute("UPDATE players SET display_name = ?, name_key = ?, name_skeleton = ? WHERE id = ?",
                             request.DisplayName, FoldCase(request.DisplayName), skeleton, context.playerId);
    return {request.DisplayName};
}

EmptyResult Serve(CallContext& context, const UpdateAvatarUrlRequest& request) {
    // Comes first, so the catalogue and database checks work on text of limited length.
    RefuseUnless(request.ImageUrl.size() <= kMaxAddressBytes, Code::InvalidRequest, "the address is too long");
    RequireKnownAvatar(context, request.ImageUrl);
    context.database.Execute("UPDATE players SET avatar_url = ? WHERE id = ?", request.ImageUrl, context.playerId);
    return {};
}

AccountInfo Serve(CallContext& context, const GetAccountInfoRequest& request) {
    // Without a name the request is about the caller. A name that nobody has gives no id and is
    // refused on the next line.
    const auto playerId = request.TitleDisplayName ? OwnerOfName(context, *request.TitleDisplayName) : context.playerId;
    RefuseUnless(playerId.has_value(), Code::AccountNotFound, "no player has this name");
    if (*playerId != context.playerId) {
        // For another player just the id is given; the linked social account is shown to its owner
        // alone.
        return {*playerId};
    }
    const auto [socialId, socialName] =
        context.database
            .Rows<std::string, std::string>("SELECT social_id, social_name FROM players WHERE id = ?", *playerId)
            .at(0);
    return {*playerId, socialId, socialName};
}

CombinedInfo Serve(CallContext& context, const GetPlayerCombinedInfoRequest&) {
    return {context.playerId};
}

EmptyResult Serve(CallContext& context, const SetProfileLanguageRequest& request) {
    // The request names its target itself, so it must match the caller. The update then uses the
    // caller's id.
    RefuseUnless(request.EntityId == context.playerId && request.EntityType == "title_player_account", Code::NotAllowed,
                 "only the caller's own language can be set");
    RequireShortText(request.Language, "the language");
    context.database.Execute("UPDATE players SET language = ? WHERE id = ?", request.Language, context.playerId);
    return {};
}

// Links the social account that the token proves. One account belongs to one player at a time: if
// others hold it, the request is refused unless it sets `ForceLink`, and then they lose the link
// before the caller gains it.
EmptyResult Serve(CallContext& context, const LinkFacebookAccountRequest& request) {
    RequireShortText(request.AccessToken, "the access token");
    const auto identity = ReadSocialAccessToken(request.AccessToken);
    RefuseUnless(identity.has_value(), Code::InvalidSocialToken, "the access token is not valid");
    // The test for an empty id matters because unlinked players store an empty one and would all
    // count as holders.
    const auto holders = context.database.Rows<std::string>(
        "SELECT id FROM players WHERE social_id = ? AND social_id <> '' AND id <> ?", identity->id, context.playerId);
    RefuseUnless(holders.empty() || request.ForceLink, Code::NotAllowed, "the account is linked to another player");
    for (const auto& [holder] : holders) {
        // Must precede the update, which erases the id that the picture is recognised by.
        DropSocialPicture(context, holder);
        context.database.Execute("UPDATE players SET social_id = '', social_name = '' WHERE id = ?", holder);
    }
    const auto linkedBefore =
        context.database.Value<std::string>("SELECT social_id FROM players WHERE id = ?", context.playerId);
    // Linking the same account again keeps the picture. With a different account the picture
    // belongs to the old one, and is dropped while the row still has the old id.
    if (linkedBefore != identity->id) DropSocialPicture(context, context.playerId);
    context.database.Execute("UPDATE players SET social_id = ?, social_name = ? WHERE id = ?", identity->id,
                             identity->fullName, context.playerId);
    return {};
}

EmptyResult Serve(CallContext& context, const UnlinkFacebookAccountRequest&) {
    // Runs before the link is cleared, for the same reason as when a link is taken over.
    DropSocialPicture(context, context.playerId);
    context.database.Execute("UPDATE players SET social_id = '', social_name = '' WHERE id = ?", context.playerId);
    return {};
}

EmptyResult Serve(CallContext& context, const RegisterPushDeviceRequest& request) {
    RequireShortText(request.DeviceToken, "the device token");
    // A player has one push token, so registering another device replaces the one before.
    context.database.Execute("UPDATE players SET push_token = ? WHERE id = ?", request.DeviceToken, context.playerId);
    return {};
}

}  // namespace server
