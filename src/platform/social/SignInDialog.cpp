/*
 * Opens the sign-in dialogue and passes its outcome to the asker through a callback that Ask
 * stores in it and Finish takes out.
 */
#include "platform/social/SignInDialog.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Stage.h"
#include "platform/device/Device.h"

namespace platform {

void SignInDialog::Ask(const QObject* owner, const QString& service, std::function<void(Outcome)> onAnswer) {
    // QPointer turns null when the owner is destroyed, so the answer is then dropped; a null owner
    // gets none either.
    auto answerLater = [owner = QPointer(owner), onAnswer = std::move(onAnswer)](Outcome outcome) {
        if (owner) engine::Post(owner, std::bind_front(onAnswer, outcome));
    };
    auto* dialog = qobject_cast<SignInDialog*>(
        engine::Scenes::InstantiatePersistent("SignInDialogView", engine::Depth::System, {{"service", service}}));
    if (dialog) {
        dialog->_onAnswer = std::move(answerLater);
    } else {
        answerLater(Outcome::Failed);
    }
}

bool SignInDialog::CanFail() {
    return Device::Instance().IsDebugBuild();
}

void SignInDialog::Finish(Outcome outcome) {
    // The callback is emptied before it runs, so a second Finish cannot answer twice.
    if (_onAnswer) std::exchange(_onAnswer, nullptr)(outcome);
    engine::Destroy(this);
}

}  // namespace platform
