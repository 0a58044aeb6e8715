#include "social/avatar/AvatarScreenController.h"

#include "engine/assets/Assets.h"
#include "player/progress/VZProfile.h"
#include "social/avatar/AvatarConfig.h"
#include "social/sign_in/FacebookManager.h"

namespace social {

engine::Routine AvatarScreenController::InitializeScene() {
    auto* progress = player::VZProfile::Instance();
    for (const std::string& id : progress->AvatarsOwned) {
        auto* choice =
            _avatarInstances.emplace_back(engine::Instantiate<UIAvatarElement>(_UIAvatarElementRef, _content));
        choice->Init(id);
        choice->onClick.Subscribe(this, [this, id] { SelectAvatar(id); });
    }
    SelectAvatar(progress->CurrentAvatar());
    RefreshFacebookElement();

    // The screen does not wait for the social picture: the catalogue's stands in until it arrives, if ever.
    FacebookManager::Instance()->OnLoginChange.Subscribe(this, &AvatarScreenController::RefreshFacebookElement);
    FacebookManager::Instance()->OnProfilePicLoaded.Subscribe(this, &AvatarScreenController::RefreshFacebookElement);
    // A login made here switches the avatar, and closing must not switch it back.
    progress->OnAvatarChanged.Subscribe(this, [this, progress] { SelectAvatar(progress->CurrentAvatar()); });
    co_return;
}

void AvatarScreenController::SelectAvatar(const std::string& id) {
    _selectedAvatar = id;
    for (UIAvatarElement* choice : _avatarInstances) choice->SetSelected(choice->Id() == id);
}

void AvatarScreenController::RefreshFacebookElement() {
    for (UIAvatarElement* choice : _avatarInstances) {
        if (choice->Id() == AvatarConfig::FBAVATARID) choice->LoadImage();
    }
    _connectToFbBtn->SetActive(!FacebookManager::Instance()->IsLoggedIn());
}

void AvatarScreenController::OnExit() {
    auto* progress = player::VZProfile::Instance();
    progress->OnAvatarChanged.Unsubscribe(this);
    progress->ChangeAvatar(_selectedAvatar);
    // Saved now: with the avatar unchanged nothing else would write the cleared marks before a kill.
    if (progress->newItems.erase(progression::RewardType::Avatar) > 0) progress->PartialSave("newItems");
}

}  // namespace social
