#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "tools/downloads/ContentSource.h"

namespace tools {

/// One request for content: its size is asked for, the player is asked, and it is downloaded. It is used once, and
/// keeps itself alive for as long as an answer is awaited.
class DownloadHandler : public std::enable_shared_from_this<DownloadHandler> {
public:
    explicit DownloadHandler(std::string address) : Address(std::move(address)) {}

    std::string Address;
    /// There is something to download: its size, and the actions that accept and decline.
    engine::Event<std::int64_t, std::function<void()>, std::function<void()>> OnSizeReceived;
    engine::Event<const std::string&> OnError;
    engine::Event<std::shared_ptr<DownloadHandler>> OnDownloadStarted;
    /// Also when nothing needed downloading.
    engine::Event<> OnDownloadCompleted;
    engine::Event<> OnDownloadDeclined;

    void AskForDownload();
    void DownloadAsset();

    std::int64_t DownloadSize() const { return _downloadSize; }
    /// Null until the download starts.
    const DownloadOperation* Operation() const { return _downloadOperation.get(); }

private:
    void OnSizeAnswered(const ContentSource::SizeAnswer& answer);

    std::int64_t _downloadSize = 0;
    std::shared_ptr<const DownloadOperation> _downloadOperation;
};

}  // namespace tools
