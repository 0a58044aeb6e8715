/*
 * Hands the typed name to the name handler and loads the model's next scene when the backend
 * reports the name update. Refusals are the handler's business and leave this pop-up as it is.
 */
#include "social/name/PlayerNamePopUp.h"

#include "player/backend/PlayFabManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"

namespace social {

engine::Routine PlayerNamePopUp::InitializeScene() {
    player::PlayFabManager::OnDisplayNameUpdate.Subscribe(this, [this](const std::string&) { OnNameSent(); });
    co_return;
}

void PlayerNamePopUp::PostInitialization() {
    _nameField->SetPlaceholder(tools::Text("PlayerName.Caption"));
}

void PlayerNamePopUp::OnExit() {
    player::PlayFabManager::OnDisplayNameUpdate.Unsubscribe(this);
}

void PlayerNamePopUp::ValidateAndSendName() {
    _nameHandler->ValidateAndSendName(_nameField->Text());
}

void PlayerNamePopUp::OnNameSent() {
    // Comes first, so that a later name update cannot request the scene again.
    player::PlayFabManager::OnDisplayNameUpdate.Unsubscribe(this);
    // Without a model the defaults apply: MainAccessScene, loaded as Single.
    const PlayerNamePopUpModel model = Model() ? *Model() : PlayerNamePopUpModel();
    // Queued, since a dropped request would leave the player in a pop-up that has no way out.
    tools::TransitionManager::Instance()->LoadScene(
        model.loadSceneOnNameSent,
        model.loadSceneModel ? tools::AnySceneModel(model.loadSceneModel) : tools::AnySceneModel(), model.loadSceneMode,
        {.queueOnWorking = true});
}

}  // namespace social
