#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tools {

/// The one lost-connection pop-up. It lies above everything and outside the scene stack.
class DisconnectionHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* connectingObject MEMBER _connectingObject REQUIRED)
    Q_PROPERTY(QQuickItem* reconnectButton MEMBER _reconnectButton REQUIRED)

public:
    static inline engine::Event<> OnDisconnectDisplay;
    /// The pop-up has gone: the connection is back, or a new main scene took it away.
    static inline engine::Event<> OnDisconnectClose;

    /// Shows the pop-up, whose button runs `onRetry`; a failed retry calls this again. The action may never run: a
    /// later caller replaces it, and while `BlockPopup` is set nothing happens at all.
    static void ConnectionLost(std::function<void()> onRetry);
    static void ConnectionRestablished();
    /// Whether the pop-up is on screen or on its way.
    static bool IsDisplayed();

    /// Set during a fight, which handles a lost connection itself.
    static bool BlockPopup();
    static void SetBlockPopup(bool blocked);

    Q_INVOKABLE void RetryConnection();
    void ResetState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QQuickItem* _connectingObject = nullptr;
    QQuickItem* _reconnectButton = nullptr;
};

}  // namespace tools
