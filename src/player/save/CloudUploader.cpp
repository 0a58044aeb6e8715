/*
 * Uploads the queued save data in passes, one request per group. Queue only stores text;
 * RequestUpload sets a flag that the loop looks at on each turn, while UploadNow and
 * UploadBeforeQuit start a pass directly. The replies of a pass meet in VerifyUploads, which
 * reports one outcome to the manager after the last of them. A lost connection leaves the flag
 * set, so the loop tries again.
 */
#include "player/save/CloudUploader.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "platform/device/Preferences.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "player/save/SaveTimeStamp.h"
#include "protocol/backend/DataCalls.h"
#include "shell/startup/SplashLoader.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/time/TimeManager.h"

namespace player {
namespace {

constexpr double c_uploadDelay = 30;
constexpr double kSecondsBetweenGroups = 1;

}  // namespace

CloudUploader::CloudUploader(SaveDataManager& manager) : _manager(manager) {
    shell::SplashLoader::OnBackendDataLoaded.Subscribe(&manager, [this] { _initComplete = true; });
}

void CloudUploader::Queue(const std::string& group, const std::string& key, std::string jsonText) {
    // A newer value for the same key replaces the older one, so a pass sends only the latest.
    _requestData[group][key] = std::move(jsonText);
}

void CloudUploader::RequestUpload() {
    _mustUploadData = true;
    // The exchange lets only the first request start the loop; later ones just set the flag.
    if (!std::exchange(_uploadRunning, true)) _manager.StartCoroutine(UploadLoop());
}

void CloudUploader::UploadNow() {
    _manager.StartCoroutine(UploadFieldsWithDelay(kSecondsBetweenGroups));
}

void CloudUploader::UploadBeforeQuit() {
    _manager.StartCoroutine(UploadFieldsWithDelay(0));
}

engine::Routine CloudUploader::UploadLoop() {
    for (;;) {
        // The flag is cleared before the pass begins, so a request made during it is kept for the
        // next turn. The pass runs as its own routine and does not lengthen the delay.
        if (std::exchange(_mustUploadData, false)) UploadNow();
        co_await engine::RealSeconds(c_uploadDelay);
    }
}

engine::Routine CloudUploader::UploadFieldsWithDelay(double secondsBetweenGroups) {
    std::vector<std::string> groups;
    // The names are copied because Queue may add groups while this routine waits between two of
    // them. The contents are read only when a group's turn comes.
    for (const auto& [group, fields] : _requestData) groups.push_back(group);
    if (groups.empty()) co_return;
    ++_passesUnderWay;

    // Counts all groups before the first is sent, so an early reply cannot end the pass. It is
    // shared because the callbacks can outlive this routine.
    const auto pass = std::make_shared<Pass>(static_cast<int>(groups.size()));
    const auto onSuccess = [this, pass] { VerifyUploads(*pass); };
    const auto onError = [this, pass](const protocol::PlayFabError& error) {
        spdlog::error("Upload Error: {0}\n{1}", error.CodeName(), error.Report());
        // An error saying the service is unavailable is kept over others, as it decides whether to
        // retry. Otherwise the latest error wins.
        if (!pass->error || !pass->error->IsServiceUnavailable()) pass->error = error;
        VerifyUploads(*pass);
    };
    for (const std::string& group : groups) {
        UploadGroup(group, onSuccess, onError);
        if (secondsBetweenGroups > 0) co_await engine::RealSeconds(secondsBetweenGroups);
    }
}

void CloudUploader::UploadGroup(const std::string& group, Action onSuccess, ErrorAction onError) {
    if (group == c_playerData) {
        // Data, time stamp and seen commits travel in one request, so the data is not sent without
        // the marks that describe it.
        protocol::UpdateUserDataRequest request;
        // The queue holds what the local copy held at its last save, and so has seen what that copy had seen.
        request.Data = {{c_playerData, protocol::ToJsonText(_requestData[group])},
                        {c_timeStamp, FormatTimeStamp(tools::Now())},
                        {c_commitsSeen, platform::Preferences::Instance().GetString(c_commitsSeen)}};
        SendRequest(request, IgnoringResult(onSuccess), onError);
    } else if (group == c_publicProfile) {
        // This group and the two below send the live state; their queued text only causes the
        // group to be included.
        PlayFabManager::Instance()->UpdatePublicData(onSuccess, onError);
    } else if (group == c_stats) {
        VZProfile::Instance()->UpdateStats(onSuccess, onError);
    } else if (group == c_currencies) {
        const auto onSynchronised = [onSuccess] {
            onSuccess();
            OnUploadCurrencyDataSucess.Raise();
        };
        _manager.StartCoroutine(PlayFabManager::Instance()->UpdateCurrencies(onSynchronised, onError));
    } else {
        // It must still answer, or the pass would wait forever for its last reply and IsUploading
        // would stay true.
        onSuccess();  // The backend has no place for any other group.
    }
}

void CloudUploader::VerifyUploads(Pass& pass) {
    // Every group must answer exactly once: with 3 groups, the first two replies stop here and the
    // third goes on.
    if (--pass.repliesLeft > 0) return;
    --_passesUnderWay;

    if (pass.error) {
        _manager.OnSaveFailed.Raise(pass.error->message);
    } else {
        spdlog::debug("Save Data uploaded to PlayFab!!!");
        _manager.OnSaveSucceeded.Raise();
    }

    if (pass.error && pass.error->IsServiceUnavailable()) {
        _mustUploadData = true;  // The pop-up may be blocked or taken over, so the loop does not rely on its retry.
        // No pop-up during start-up or while quitting, but the flag set above stays.
        if (!_initComplete || engine::Runtime::Current().IsQuitting()) return;
        _reportedLostConnection = true;
        // Exchanging the flag reports the return of the connection once per reported loss. Another
        // kind of error also gets here, since the backend did answer.
        tools::DisconnectionHandler::ConnectionLost([this] { UploadNow(); });
    } else if (std::exchange(_reportedLostConnection, false)) {
        tools::DisconnectionHandler::ConnectionRestablished();
    }
}

}  // namespace player
