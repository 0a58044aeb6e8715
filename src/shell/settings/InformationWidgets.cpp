/*
 * Small widgets that look up the label or button around them when they wake, then fill in its text
 * or subscribe to its tap.
 */
#include "shell/settings/InformationWidgets.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "tools/widgets/Links.h"

namespace shell {

void GameVersionUIHandler::Awake() {
    engine::FindInParents<engine::Label>(this)->SetText(platform::Device::Instance().ApplicationVersion());
}

void PlayerIDUIHandler::Awake() {
    player::PlayFabManager::OnPlayerID.Subscribe(this, &PlayerIDUIHandler::SetDataToLabel);
    // The id may have arrived before this widget woke, and then the event alone would leave the
    // label unfilled.
    SetDataToLabel();
}

void PlayerIDUIHandler::SetDataToLabel() {
    engine::FindInParents<engine::Label>(this)->SetText(player::PlayFabManager::Instance()->PlayerID());
}

void OpenLink::Awake() {
    engine::FindInParents<engine::Button>(this)->onClick.Subscribe(this, &OpenLink::OpenUrl);
}

void OpenLink::OpenUrl() {
    tools::OpenLink(_url.toStdString());
}

}  // namespace shell
