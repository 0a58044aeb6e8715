#pragma once

#include <string>

#include "shell/popups/GenericPopupSceneModel.h"
#include "tools/text/DialogueManager.h"

namespace shell {

/// A notice (`NotificationPopUp`) or a question (`SimpleOptionPopUp`). The back key counts as `OnClose`.
struct MasterPopupSceneModel : GenericPopupSceneModel {
    MasterPopupSceneModel() = default;
    MasterPopupSceneModel(std::string title, std::string description, std::function<void()> onAccept = {},
                          std::function<void()> onClose = {})
        : TitleText(std::move(title)), DescriptionText(std::move(description)) {
        OnAccept = std::move(onAccept);
        OnClose = std::move(onClose);
    }

    std::string TitleText;
    std::string DescriptionText;
    std::string OkButtonText = tools::Text("Common.Ok");
    std::string CancelButtonText = tools::Text("Common.Cancel");
    bool CloseOnAction = true;
    std::string pivot;  ///< "Mid" or "Bot".
};

}  // namespace shell
