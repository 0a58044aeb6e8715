#pragma once

#include "tools/assets/AddressablesManagerBase.h"

namespace shell {

/// The game's asset service. It asks about a download in the message pop-up and shows its progress.
class AddressablesManager : public tools::AddressablesManagerBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnSizeReceived(std::int64_t size, Action onAccept, Action onDecline) override;
    void OnDownloadStarted(std::shared_ptr<tools::DownloadHandler> downloadHandler) override;
    void InternalOnDownloadCompleted() override;

private:
    engine::RoutineHandle _progress;
};

}  // namespace shell
