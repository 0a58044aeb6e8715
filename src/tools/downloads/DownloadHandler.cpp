/*
 * Takes one request from the size question to the download, reporting each step through events.
 * Accepting the offered size calls DownloadAsset; a size of 0 without an error completes at once.
 */
#include "tools/downloads/DownloadHandler.h"

namespace tools {

void DownloadHandler::AskForDownload() {
    if (Address.empty()) {
        OnError("Can't ask for download without an Address");
        return;
    }
    // The callback holds a shared pointer, so the handler must itself be owned by one before this
    // is called.
    ContentSource::Current().GetDownloadSize(
        Address, [self = shared_from_this()](const auto& answer) { self->OnSizeAnswered(answer); });
}

void DownloadHandler::OnSizeAnswered(const ContentSource::SizeAnswer& answer) {
    _downloadSize = answer.bytes;
    if (answer.error) {
        OnError(*answer.error);
    } else if (_downloadSize > 0) {
        const auto self = shared_from_this();
        OnSizeReceived(
            _downloadSize, [self] { self->DownloadAsset(); }, [self] { self->OnDownloadDeclined(); });
    } else {
        OnDownloadCompleted();
    }
}

void DownloadHandler::DownloadAsset() {
    const auto self = shared_from_this();
    _downloadOperation = ContentSource::Current().Download(Address, [self](const std::optional<std::string>& error) {
        error ? self->OnError(*error) : self->OnDownloadCompleted();
    });
    // Raised after the operation is stored, so that listeners can read its progress straight away.
    OnDownloadStarted(self);
}

}  // namespace tools
