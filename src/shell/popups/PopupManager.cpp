/*
 * Creates a panel from the template registered under the ID's enum name, blocks the map camera
 * when it opens, and on closing destroys the panel and releases the camera.
 */
#include "shell/popups/PopupManager.h"

#include "building/camera/InputMapCamera.h"
#include "engine/assets/Assets.h"

namespace shell {

void BasePopup::OnClose() {
    if (Model.OnClose) {
        Model.OnClose();
    }
    PopupManager::Instance()->ClosePopup();
}

void PopupManager::OpenPopup(PopupModel model) {
    _instancedPopUp = GetPopupInstance(model);
    // Checked before the camera is touched, so a failed open does not block the map.
    if (!_instancedPopUp) {
        spdlog::error("Couldn't find pop up for: {}", model.ID);
        return;
    }
    if (auto* camera = building::InputMapCamera::Existing()) {
        camera->SetBlockedMode();
    }
    _instancedPopUp->Initialize(std::move(model));
}

BasePopup* PopupManager::GetPopupInstance(const PopupModel& model) {
    // An unregistered name yields an invalid QVariant, which converts to a null component.
    auto* source = _possiblePopups.value(QString::fromStdString(protocol::EnumName(model.ID))).value<QQmlComponent*>();
    return source ? engine::Instantiate<BasePopup>(source, _popupParent) : nullptr;
}

void PopupManager::ClosePopup() {
    if (auto* camera = building::InputMapCamera::Existing()) {
        camera->SetManualCameraMode(false);
    }
    _instancedPopUp = nullptr;
    engine::DestroyChildren(_popupParent);
}

}  // namespace shell
