/*
 * Completes requests at once, and shows the progress of a running download frame by frame.
 * WhileLoading leaves the container visible when it ends; CloseDownloadHandler hides it.
 */
#include "tools/downloads/UIDownloadHandler.h"

#include "tools/downloads/DownloadHandler.h"
#include "tools/utilities/UIUtilities.h"

namespace tools {

void UIDownloadHandler::AskForDownload(const std::string&, const Action& OnDownloadCompleted, const Action&,
                                       const Action&) {
    if (OnDownloadCompleted) {
        OnDownloadCompleted();
    }
}

engine::Routine UIDownloadHandler::WhileLoading(std::shared_ptr<DownloadHandler> downloadHandler) {
    _downloadContainer->setVisible(true);
    const auto size = static_cast<std::uint64_t>(downloadHandler->DownloadSize());
    // The operation is null until DownloadAsset has run, so this routine must start after that.
    while (!downloadHandler->Operation()->isDone) {
        const float share = downloadHandler->Operation()->percentComplete;
        // Worked out in double to keep large sizes precise: 2000 bytes at a share of 0.25 give
        // 500.
        const auto received = static_cast<std::uint64_t>(static_cast<double>(size) * share);
        _progressLabel->SetText(
            fmt::format("{} ({})", UIUtilities::FormatBytes(received), UIUtilities::FormatBytes(size)));
        _progressImg->SetFillAmount(share);
        co_await engine::NextFrame();
    }
}

}  // namespace tools
