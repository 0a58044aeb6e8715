/*
 * Decides when the pop-up appears, what it says and when it goes. The static calls record their
 * request in one shared state for the run, and the pop-up reads it once its scene has loaded.
 * ConnectionLost and DeviceFull both lead to Show, which reuses a living pop-up or loads one.
 * Closing goes through ConnectionRestablished, or through OnDestroy when the scene is taken away.
 */
#include "tools/connection/DisconnectionHandler.h"

#include "engine/assets/Scenes.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Stage.h"
#include "platform/device/Storage.h"
#include "tools/scenes/SceneIdentifier.h"

namespace tools {
namespace {

struct Disconnection {
    bool blockPopup = false;
    bool displayed = false;
    bool deviceFull = false;  // It shows the full device, not the lost connection.
    bool playingOnWhileFull = false;
    bool loading = false;
    QPointer<DisconnectionHandler> instance;
    std::function<void()> onRetryConnection;
};

Disconnection& State() {
    return engine::PerRun<Disconnection>();
}

void Show(bool deviceFull) {
    Disconnection& state = State();
    state.displayed = true;
    state.deviceFull = deviceFull;
    DisconnectionHandler::OnDisconnectDisplay();
    if (state.instance) {
        // A pop-up already on screen is only refreshed. While one is still loading, the flag below
        // prevents a second load, and Awake picks up the latest state.
        state.instance->ResetState();
    } else if (!std::exchange(state.loading, true)) {
        engine::Scenes::Load(protocol::EnumName(SceneIdentifier::DisconnectPopUp), engine::LoadSceneMode::Additive);
    }
}

}  // namespace

void DisconnectionHandler::ConnectionLost(std::function<void()> onRetry) {
    Disconnection& state = State();
    if (state.blockPopup) {
        return;
    }
    // Stored before the silent return below, so the newest action is kept even when nothing is
    // shown.
    state.onRetryConnection = std::move(onRetry);
    // A server on a full device cannot save either: to say that the progress is safe would be false.
    const bool full = platform::Storage::IsFull();
    if (full && state.playingOnWhileFull) return;
    Show(full);
}

void DisconnectionHandler::DeviceFull() {
    State().playingOnWhileFull = false;
    Show(true);
}

void DisconnectionHandler::ConnectionRestablished() {
    Disconnection& state = State();
    // Clearing the flag first also cancels a pop-up that is still loading, since Awake checks it.
    // A second call does nothing.
    if (std::exchange(state.displayed, false)) {
        // The instance is cleared before the destruction, so OnDestroy does not match it and the
        // close event is raised once.
        engine::Destroy(std::exchange(state.instance, nullptr));
        OnDisconnectClose();
    }
}

bool DisconnectionHandler::IsDisplayed() {
    return State().displayed;
}

bool DisconnectionHandler::BlockPopup() {
    return State().blockPopup;
}

void DisconnectionHandler::SetBlockPopup(bool blocked) {
    State().blockPopup = blocked;
}

void DisconnectionHandler::RetryConnection() {
    _connectingObject->setVisible(true);
    _reconnectButton->setVisible(false);
    // A copy is run because a failed retry may call ConnectionLost, which replaces the stored
    // function.
    if (const auto retry = State().onRetryConnection) {
        retry();
    }
}

void DisconnectionHandler::PlayOn() {
    State().playingOnWhileFull = true;
    ConnectionRestablished();
}

void DisconnectionHandler::QuitGame() {
    engine::Quit();
}

void DisconnectionHandler::ResetState() {
    const bool full = State().deviceFull;
    _connectingObject->setVisible(false);
    _reconnectButton->setVisible(!full);
    _deviceFullChoices->setVisible(full);
    emit deviceFullChanged();
}

bool DisconnectionHandler::IsDeviceFull() const {
    return State().deviceFull;
}

bool DisconnectionHandler::IsSaving() const {
    return platform::Storage::IsSaving();
}

void DisconnectionHandler::Awake() {
    // Cleared before the early return, or no later Show could load the pop-up again.
    State().loading = false;
    if (!State().displayed) {  // The connection came back while this was loading.
        engine::Destroy(this);
        return;
    }
    State().instance = this;
    platform::Storage::OnSavingChanged.Subscribe(this, [this] { emit savingChanged(); });
    setZ(engine::Depth::Disconnection);
    ResetState();
}

void DisconnectionHandler::OnDestroy() {
    if (State().instance == this) {  // Taken away with the main scene.
        State().instance = nullptr;
        State().displayed = false;
        OnDisconnectClose();
    }
}

}  // namespace tools
