/*
 * Gives one avatar choice its picture and marks, from the profile, the login state and the avatar
 * catalogue.
 */
#include "social/avatar/UIAvatarElement.h"

#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "social/sign_in/FacebookManager.h"

namespace social {

void UIAvatarElement::Init(const std::string& id) {
    _id = id;
    _isNew = player::VZProfile::Instance()->IsNewItem(progression::RewardType::Avatar, id);
    setObjectName("avatar." + QString::fromStdString(id));
    LoadImage();
    emit marksChanged();
}

bool UIAvatarElement::IsSocial() const {
    return _id == AvatarConfig::FBAVATARID;
}

void UIAvatarElement::LoadImage() {
    const auto* facebook = FacebookManager::Instance();
    SetInteractable(!IsSocial() || facebook->IsLoggedIn());
    // A login whose picture has not arrived falls through to the catalogue, and a later call
    // replaces that picture.
    if (IsSocial() && facebook->IsLoggedIn() && facebook->PlayerProfileAvatar()) {
        facebook->PlayerProfileAvatar()->ShowOn(*_image);
        return;
    }
    // An id that the catalogue does not know gives null, and the fetch then gets an empty address.
    const auto* avatar = shell::GameConfig::AvatarConfig().GetAvatar(_id);
    StartCoroutine(AvatarConfig::FetchAvatar(avatar ? avatar->AvatarAddress : "", _image));
}

void UIAvatarElement::SetSelected(bool selected) {
    _selected = selected;
    // The mark can only go off here, so deselecting does not bring it back.
    _isNew = _isNew && !selected;
    emit marksChanged();
}

}  // namespace social
