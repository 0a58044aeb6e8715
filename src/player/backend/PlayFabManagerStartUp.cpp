/*
 * Makes the backend calls that concern the server's clock, the required game version and the
 * player's language. The time and version checks are routines that wait for a reply and treat an
 * unusable answer like a failed request. The language update is a chain of callbacks in which each
 * request starts after the one before has succeeded, and the local record is written at the very
 * end.
 */
#include <charconv>

#include "engine/assets/Texts.h"
#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/GameVersionComparer.h"
#include "player/backend/PlayFabManager.h"
#include "protocol/backend/DataCalls.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/Links.h"

namespace player {
namespace {

constexpr const char* kForceUpdateKey = "ForceUpdateVersion";
constexpr const char* kAccountEntityType = "title_player_account";

// Accepts only text that is a number from start to end, above zero and within the range of
// DateTime. "12ab" is refused although 12 can be read from it, because parsing stops before the
// end; "0", "-5" and numbers too large for 64 bits are refused too.
std::optional<std::int64_t> ParseServerTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && ticks > 0 && ticks <= protocol::DateTime::kMaxTicks ? std::optional(ticks) : std::nullopt;
}

// Gives an answer that arrived but cannot be used the form of a backend error, so that both kinds
// of failure are reported the same way.
protocol::PlayFabError UnusableAnswer(std::string call, std::string message) {
    return {protocol::PlayFabErrorCode::InternalError, std::move(message), std::move(call)};
}

}  // namespace

// The callback gets a time in every case: the server's, or the device's own UTC clock if the
// request fails or the answer is not a time. It is called without a check, so it must be set.
engine::Routine PlayFabManager::RequestServerTime(std::function<void(std::int64_t)> callback) {
    const auto reply = AskBackend(protocol::ExecuteCloudScriptRequest{"GetServerTime"});
    co_await reply;

    const auto ticks = reply.Failed() ? std::nullopt : ParseServerTicks(reply.Value().FunctionResult.value_or(""));
    callback(ticks.value_or(engine::Clock::UtcNow().Ticks));
    if (!ticks) OnPlayFabError(reply.Failed() ? reply.Error() : UnusableAnswer("GetServerTime", "not a time"));
}

engine::Routine PlayFabManager::CheckForForceUpdate(ErrorAction onError) {
    const auto reply = AskBackend(protocol::GetTitleDataRequest{{kForceUpdateKey}});
    co_await reply;

    // Failure is tested first, because the reply has a value to look into only if the request
    // succeeded.
    if (reply.Failed() || !reply.Value().Data.contains(kForceUpdateKey)) {
        const auto error = reply.Failed() ? reply.Error() : UnusableAnswer("GetTitleData", "no ForceUpdateVersion");
        spdlog::error("Get Force Update Version Failed.");
        RunIfSet(onError, error);
        // A failed check ends the routine, so whoever awaits it goes on without a version check.
        co_return OnPlayFabError(error);
    }

    const std::string& required = reply.Value().Data.at(kForceUpdateKey);
    // Below zero means that the installed version is older than the required one, as with 1.2.0
    // against 1.3.0. An equal or newer version lets the routine end.
    if (GameVersionComparer::Compare(platform::Device::Instance().ApplicationVersion(), required) < 0) {
        DisplayForceUpdate(required);
        // The condition is never true, so the routine stays here and whatever awaits it does not
        // continue behind the pop-up.
        co_await engine::Until([] { return false; });
    }
}

void PlayFabManager::DisplayForceUpdate(const std::string& forceUpdateVersion) {
    shell::MasterPopupSceneModel notice(
        tools::Text("Common.Attention"), tools::Text("Common.ForceUpdate", forceUpdateVersion), [] {
            spdlog::info("Send to Update Page");
            tools::OpenLink("market://details?id=" + platform::Device::ApplicationIdentifier());
        });
    // The pop-up stays open after its button has led to the store, so a player who comes back
    // without updating still finds it.
    notice.CloseOnAction = false;
    notice.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.queueOnWorking = true});
}

// `onEnded` runs whether the update succeeds, fails or is not needed, so it marks the end and not
// success.
void PlayFabManager::UpdatePlayFabLanguage(Action onEnded) {
    const std::string language = engine::Texts::Language();
    if (language == PlayerProfile::Instance()->SelectedLanguage()) return RunIfSet(onEnded);

    // A failure leaves the stored language alone, so that the next start tries again.
    const auto onError = [onEnded](const protocol::PlayFabError& error) {
        RunIfSet(onEnded);
        OnPlayFabError(error);
    };
    const auto onStored = [language, onEnded] {
        spdlog::info("PlayFab language set successfully for {}", kAccountEntityType);
        // Reached only after both backend updates. With "en" stored and "fr" in use, a failure at
        // any request leaves "en", so the next call sees a difference and repeats the whole chain.
        PlayerProfile::Instance()->SetSelectedLanguage(language);
        PlayerProfile::Instance()->PartialSave("_selectedLanguage");
        RunIfSet(onEnded);
    };
    const auto onUserData = [=, this](const protocol::EmptyResult&) {
        spdlog::info("PlayFab language set successfully as PlayerData");
        UpdateLanguageForAccounts(language, onStored, onError);
    };
    SendRequest(protocol::UpdateUserDataRequest{{{"Language", language}}}, onUserData, onError);
}

// The profile request needs the account's entity id, so that is fetched first. Either request can
// fail, and both report to the same `onError`.
void PlayFabManager::UpdateLanguageForAccounts(const std::string& language, Action onSuccess, ErrorAction onError) {
    const auto setLanguage = [=](const protocol::CombinedInfo& account) {
        SendRequest(protocol::SetProfileLanguageRequest{account.TitlePlayerAccountId, kAccountEntityType, language},
                    IgnoringResult(onSuccess), onError);
    };
    SendRequest(protocol::GetPlayerCombinedInfoRequest{}, setLanguage, onError);
}

}  // namespace player
