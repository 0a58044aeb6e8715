/*
 * Puts a download on screen in three stages: its size becomes a question whose two answers run the
 * caller's actions, its start runs a progress routine on the shared download handler, and its
 * completion ends that routine and closes the display.
 */
#include "shell/downloads/AddressablesManager.h"

#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/downloads/UIDownloadHandler.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/utilities/UIUtilities.h"

namespace shell {

void AddressablesManager::OnSizeReceived(std::int64_t size, Action onAccept, Action onDecline) {
    const MasterPopupSceneModel question(tools::Text("Download.Title"),
                                         tools::Text("Download.Description", tools::UIUtilities::FormatBytes(size)),
                                         std::move(onAccept), std::move(onDecline));
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, question, {.cameraDepth = 100});
}

void AddressablesManager::OnDownloadStarted(std::shared_ptr<tools::DownloadHandler> downloadHandler) {
    _progress = StartCoroutine(
        tools::TransitionManager::Instance()->DownloadHandler()->WhileLoading(std::move(downloadHandler)));
}

void AddressablesManager::InternalOnDownloadCompleted() {
    // Ended before the display closes, so that the routine does not go on updating it afterwards.
    _progress.Stop();
    tools::TransitionManager::Instance()->DownloadHandler()->CloseDownloadHandler();
}

}  // namespace shell
