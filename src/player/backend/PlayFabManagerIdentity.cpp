/*
 * Keeps the player's display name, avatar and public profile in step with the backend, and links
 * or unlinks a Facebook account. The name and avatar updates change the local copies only once the
 * backend has accepted the new value, then raise an event. The Facebook flows put up the
 * transition overlay and chain several requests; UpdateDisplayData takes it down at the end and
 * AbandonAccountLink does so on an error, so any new exit from the chain has to do the same.
 */
#include <QString>

#include "platform/device/Preferences.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "protocol/backend/DataCalls.h"
#include "social/avatar/AvatarConfig.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace player {
namespace {

constexpr std::size_t kIdLettersInName = 6;

void AbandonAccountLink(const protocol::PlayFabError& error) {
    PlayFabManager::OnPlayFabError(error);
    tools::TransitionManager::Instance()->DisplayOverlay(false);
}

// Always produces a profile: a missing entry, empty text, a JSON null and unreadable JSON all lead
// to the default one. Only the unreadable case is logged.
PublicProfileData ReadPublicProfile(const protocol::TextTable& userData) {
    const auto stored = userData.Data.find(PlayFabManager::c_publicData);
    if (stored != userData.Data.end() && !stored->second.empty()) {
        try {
            // Read as an optional so that a stored null comes back empty and falls through to the
            // default.
            if (auto profile = protocol::FromJsonText<std::optional<PublicProfileData>>(stored->second))
                return *profile;
        } catch (const protocol::JsonError& error) {
            spdlog::warn("A public profile cannot be read: {}", error.what());
        }
    }
    return PublicProfileData::DefaultPublicProfile();
}

}  // namespace

std::string PlayFabManager::AvatarURL() const {
    return _avatarURL.empty() ? social::AvatarConfig::GetDefaultAvatar().AvatarAddress : _avatarURL;
}

std::string PlayFabManager::c_NonLoggedPlayerName() {
    return tools::Text("PlayerName.Student");
}

std::string PlayFabManager::NonLoggedPlayerName(const std::string& playerID) {
    // An id of "A1B2C3D4" adds "#A1B2C3" to the translated name. A shorter id is used whole.
    return c_NonLoggedPlayerName() + "#" + playerID.substr(0, kIdLettersInName);
}

void PlayFabManager::UpdateDisplayName(const std::string& displayName, std::function<void(bool)> onEnded) {
    const auto onStored = [this, onEnded](const protocol::DisplayNameResult& result) {
        // The name in the reply is kept, not the one asked for, so the game shows what the backend
        // actually stored.
        _displayName = result.DisplayName;
        platform::Preferences::Instance().SetString(platform::Preferences::c_displayNameKey, _displayName);
        OnDisplayNameUpdate.Raise(_displayName);
        RunIfSet(onEnded, true);
    };
    const auto onError = [onEnded](const protocol::PlayFabError& error) {
        OnPlayFabError(error);
        OnDisplayNameFailed.Raise(error);
        RunIfSet(onEnded, false);
    };
    // QString lowers letters beyond ASCII as well, such as "É" to "é", which a byte-by-byte pass
    // over UTF-8 would miss.
    const std::string lowerCase = QString::fromStdString(displayName).toLower().toStdString();
    SendRequest(protocol::UpdateUserTitleDisplayNameRequest{lowerCase}, onStored, onError);
}

void PlayFabManager::UpdateAvatarURL(const std::string& avatarURL, std::function<void(bool)> onEnded) {
    const auto onStored = [this, avatarURL, onEnded](const protocol::EmptyResult&) {
        // Only the bare address is kept locally, without the frame that is sent along with it.
        _avatarURL = avatarURL;
        OnAvatarURLUpdate.Raise(AvatarURL());
        RunIfSet(onEnded, true);
    };
    const auto onError = [onEnded](const protocol::PlayFabError& error) {
        OnPlayFabError(error);
        RunIfSet(onEnded, false);
    };
    // Address and frame share one backend field, so the current frame has to be sent again or a
    // new avatar would wipe it.
    const std::string frame = VZProfile::Instance()->PublicProfile().SelectedAvatarFrame();
    SendRequest(protocol::UpdateAvatarUrlRequest{avatarURL + c_avatarURLSeparator + frame}, onStored, onError);
}

void PlayFabManager::UpdateAvatarFrame(const std::string& avatarFrame) {
    // The counterpart of UpdateAvatarURL: the address in use is repeated so that only the frame
    // changes. With no avatar set, that is the default avatar's address. Success is not reported
    // to anyone.
    SendRequest(protocol::UpdateAvatarUrlRequest{AvatarURL() + c_avatarURLSeparator + avatarFrame}, {}, OnPlayFabError);
}

// The strings are taken by value because the coroutine can outlive the caller's arguments.
engine::Routine PlayFabManager::UpdateDisplayData(std::string displayName, std::string avatarURL, Action OnDataUpdated,
                                                  bool ignoreAvatarURL, bool ignoreDisplayName) {
    // Shared with the request callbacks, each of which adds its outcome whenever its reply
    // arrives, in either order.
    const auto outcomes = std::make_shared<std::vector<bool>>();
    const auto record = [outcomes](bool succeeded) { outcomes->push_back(succeeded); };
    if (!ignoreDisplayName) UpdateDisplayName(displayName, record);
    if (!ignoreAvatarURL) UpdateAvatarURL(avatarURL, record);
    const int requests = !ignoreDisplayName + !ignoreAvatarURL;
    // Waits for replies, not for successes. With both parts ignored, 0 equals 0 and the wait ends
    // at once. If the name is stored but the avatar fails, two outcomes are in, OnDataUpdated is
    // skipped and the overlay still comes down.
    co_await engine::Until([&] { return std::ssize(*outcomes) == requests; });

    if (std::ranges::count(*outcomes, false) == 0) {
        // Remembered so that FacebookUnlink can tell whether the avatar in use came from Facebook.
        if (!ignoreAvatarURL) VZProfile::Instance()->SetFacebookAvatarURI(AvatarURL());
        RunIfSet(OnDataUpdated);
    }
    tools::TransitionManager::Instance()->DisplayOverlay(false);
}

void PlayFabManager::UpdatePublicData(Action onSuccess, ErrorAction onError) {
    // Marked public so that other players can read the entry through GetPublicData, which asks for
    // the same key.
    const protocol::UpdateUserDataRequest request{
        .Data = {{c_publicData, protocol::ToJsonText(VZProfile::Instance()->PublicProfile())}},
        .Public = true,
    };
    SendRequest(request, IgnoringResult(std::move(onSuccess)), std::move(onError));
}

void PlayFabManager::GetPublicData(const std::string& playfabID, ResultAction<PublicProfileData> resultCallback,
                                   ErrorAction onError) {
    SendRequest(
        protocol::GetUserDataRequest{playfabID, {c_publicData}},
        [resultCallback](const protocol::TextTable& userData) {
            RunIfSet(resultCallback, ReadPublicProfile(userData));
        },
        onError ? onError : OnPlayFabError);
}

// Runs in steps, each started by the success of the one before: link, read the account, fetch the
// picture's address, store it. The display name is left alone, and callback runs only if the last
// step succeeds.
void PlayFabManager::FacebookLink(const std::string& token, Action callback) {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    const auto onAccount = [this, callback](const protocol::AccountInfo& account) {
        GetFacebookAccountInformation(account, callback, false);
    };
    const auto onLinked = [onAccount](const protocol::EmptyResult&) {
        SendRequest(protocol::GetAccountInfoRequest{}, onAccount, AbandonAccountLink);
    };
    SendRequest(protocol::LinkFacebookAccountRequest{token, true}, onLinked, AbandonAccountLink);
}

void PlayFabManager::GetFacebookAccountInformation(const protocol::AccountInfo& account, Action OnDataUpdated,
                                                   bool updateName) {
    spdlog::info("Requesting some additional Facebook-specific information!");
    // Captures account by copy, since the reference passed in need not last until the answer
    // arrives.
    const auto onPicture = [=, this](const protocol::FunctionAnswer& answer) {
        // An answer without a result gives an empty address, for which AvatarURL falls back to the
        // default avatar. The last argument says what to ignore, hence the negated updateName.
        StartCoroutine(UpdateDisplayData(account.FacebookFullName, answer.FunctionResult.value_or(""), OnDataUpdated,
                                         false, !updateName));
    };
    ExecuteFunction("GetFacebookAvatarURL", {{"facebookID", account.FacebookId}}, onPicture, AbandonAccountLink);
}

void PlayFabManager::FacebookUnlink(Action callback) {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    const auto onUnlinked = [this, callback](const protocol::EmptyResult&) {
        // The server has let go of the account's picture with the link, so the game no longer has it to ask for,
        // even when the request below does not get through.
        VZProfile& progress = *VZProfile::Instance();
        // Without the emptiness test, an account with no stored picture would match an empty
        // _avatarURL and raise an update for no change.
        if (!progress.FacebookAvatarURI().empty() && _avatarURL == progress.FacebookAvatarURI()) {
            _avatarURL.clear();
            OnAvatarURLUpdate.Raise(AvatarURL());
        }
        // Cleared only after the comparison above, which needs the old address.
        progress.SetFacebookAvatarURI("");
        // Sends an empty address to the backend and leaves the display name out. The coroutine
        // also takes the overlay down, whether or not the request succeeds.
        StartCoroutine(UpdateDisplayData("", "", callback, false, true));
    };
    SendRequest(protocol::UnlinkFacebookAccountRequest{}, onUnlinked, AbandonAccountLink);
}

}  // namespace player
