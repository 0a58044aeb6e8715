/*
 * Keeps the permission as a number in the device's preferences and asks for it through a
 * persistent dialogue. Finish stores the answer first, then posts it to the callback that
 * ShowDialog attached.
 */
#include "platform/device/Permissions.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Runtime.h"
#include "platform/device/Preferences.h"

namespace platform {
namespace {

constexpr const char* kPermissionKey = "storagePermission";

void ShowDialog(bool isSettingsPage, Permissions::Answer onAnswer) {
    QQuickItem* root = engine::Scenes::InstantiatePersistent("PermissionDialogView", engine::Depth::System,
                                                             {{"isSettingsPage", isSettingsPage}});
    if (auto* dialog = qobject_cast<PermissionDialog*>(root)) dialog->onAnswer = std::move(onAnswer);
}

}  // namespace

// With nothing stored GetInt gives 0, which is NotAsked; reordering the enumerators would change
// the meaning of answers already saved.
PermissionState Permissions::State() {
    return static_cast<PermissionState>(Preferences::OfDevice().GetInt(kPermissionKey));
}

void Permissions::Request(const QObject* owner, Answer onAnswer) {
    if (IsGranted() || State() == PermissionState::NeverAsk) return engine::Post(owner, [=] { onAnswer(State()); });
    ShowDialog(false, engine::Guard(owner, std::move(onAnswer)));
}

void Permissions::OpenSettings() {
    engine::Runtime::Current().SetPaused(true);
    ShowDialog(true, [](PermissionState) { engine::Runtime::Current().SetPaused(false); });
}

void PermissionDialog::Finish(PermissionState state) {
    if (!onAnswer) return;
    Preferences::OfDevice().SetInt(kPermissionKey, static_cast<int>(state));
    // Emptying onAnswer makes a second button press return at the check above, so the answer is
    // given once.
    engine::Post(nullptr, [state, answer = std::exchange(onAnswer, {})] { answer(state); });
    engine::Destroy(this);
}

}  // namespace platform
