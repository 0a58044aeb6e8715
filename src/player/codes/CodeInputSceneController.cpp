/*
 * Runs the pop-up in which a player enters a code. The processing flag is raised when the code is
 * sent and lowered after a refusal or once the rewards have been shown; meanwhile both sending and
 * going back are ignored.
 */
#include "player/codes/CodeInputSceneController.h"

#include "player/codes/VZCodeInputHandler.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace player {

void CodeInputSceneController::PostInitialization() {
    _codeField->SetPlaceholder(tools::Text("PlayerName.Caption"));
}

void CodeInputSceneController::OnBack() {
    if (!_processing) SceneController::OnBack();
}

void CodeInputSceneController::SendCode() {
    if (_processing) return;
    SetProcessing(true);

    const Action onRevealed = engine::Guard(this, [this] {
        SetProcessing(false);
        Close();
    });
    // The code is spent by now, so its rewards are granted whether or not the pop-up is still there.
    const auto onCodeSuccess = [onRevealed](progression::RewardsBundle bundle) {
        // The answer only names the rewards, so this call has to grant them as well as show them.
        bundle.ProcessAndDisplayRewardBundle(true, onRevealed);
    };
    VZCodeInputHandler::SendCode(_codeField->Text(), onCodeSuccess, engine::Guard(this, [this] { OnCodeFail(); }));
}

// The pop-up stays open and becomes usable again, so the player can correct the code.
void CodeInputSceneController::OnCodeFail() {
    tools::Toast(tools::Text("CodeInput.Fail"));
    SetProcessing(false);
}

void CodeInputSceneController::SetProcessing(bool processing) {
    _processing = processing;
    emit processingChanged();
}

}  // namespace player
