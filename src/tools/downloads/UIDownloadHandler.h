#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace tools {

class DownloadHandler;

/// The progress display of a content download, and what screens ask before they show remote content.
class UIDownloadHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* downloadContainer MEMBER _downloadContainer REQUIRED)
    Q_PROPERTY(engine::Label* progressLabel MEMBER _progressLabel REQUIRED)
    Q_PROPERTY(engine::Picture* progressImg MEMBER _progressImg REQUIRED)

public:
    using Action = std::function<void()>;

    /// The game ships with all its content, so this completes inside the call.
    void AskForDownload(const std::string& address, const Action& OnDownloadCompleted,
                        const Action& OnDeclineDownload = {}, const Action& OnError = {});
    engine::Routine WhileLoading(std::shared_ptr<DownloadHandler> downloadHandler);
    void CloseDownloadHandler() { _downloadContainer->setVisible(false); }

private:
    QQuickItem* _downloadContainer = nullptr;
    engine::Label* _progressLabel = nullptr;
    engine::Picture* _progressImg = nullptr;
};

}  // namespace tools
