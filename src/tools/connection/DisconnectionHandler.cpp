#include "tools/connection/DisconnectionHandler.h"

#include "engine/assets/Scenes.h"
#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "tools/scenes/SceneIdentifier.h"

namespace tools {
namespace {

struct Disconnection {
    bool blockPopup = false;
    bool displayed = false;
    bool loading = false;
    QPointer<DisconnectionHandler> instance;
    std::function<void()> onRetryConnection;
};

Disconnection& State() {
    return engine::PerRun<Disconnection>();
}

}  // namespace

void DisconnectionHandler::ConnectionLost(std::function<void()> onRetry) {
    Disconnection& state = State();
    if (state.blockPopup) {
        return;
    }
    state.displayed = true;
    state.onRetryConnection = std::move(onRetry);
    OnDisconnectDisplay();
    if (state.instance) {
        state.instance->ResetState();
    } else if (!std::exchange(state.loading, true)) {
        engine::Scenes::Load(protocol::EnumName(SceneIdentifier::DisconnectPopUp), engine::LoadSceneMode::Additive);
    }
}

void DisconnectionHandler::ConnectionRestablished() {
    Disconnection& state = State();
    if (std::exchange(state.displayed, false)) {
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
    if (const auto retry = State().onRetryConnection) {
        retry();
    }
}

void DisconnectionHandler::ResetState() {
    _connectingObject->setVisible(false);
    _reconnectButton->setVisible(true);
}

void DisconnectionHandler::Awake() {
    State().loading = false;
    if (!State().displayed) {  // The connection came back while this was loading.
        engine::Destroy(this);
        return;
    }
    State().instance = this;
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
