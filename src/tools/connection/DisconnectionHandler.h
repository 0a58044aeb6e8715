#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tools {

/// The one lost-connection pop-up. It lies above everything and outside the scene stack. While the device is full it
/// says so in place of the lost connection, which then lies on this device, and lets the player play on or quit. It
/// says that the progress is safe on this device only while the device takes the game's writes.
class DisconnectionHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* connectingObject MEMBER _connectingObject REQUIRED)
    Q_PROPERTY(QQuickItem* reconnectButton MEMBER _reconnectButton REQUIRED)
    Q_PROPERTY(QQuickItem* deviceFullChoices MEMBER _deviceFullChoices REQUIRED)
    Q_PROPERTY(bool deviceFull READ IsDeviceFull NOTIFY deviceFullChanged)
    Q_PROPERTY(bool saving READ IsSaving NOTIFY savingChanged)

public:
    static inline engine::Event<> OnDisconnectDisplay;
    /// The pop-up has gone: the connection is back, or a new main scene took it away.
    static inline engine::Event<> OnDisconnectClose;

    /// Shows the pop-up, whose button runs `onRetry`; a failed retry calls this again. The action may never run: a
    /// later caller replaces it, and while `BlockPopup` is set nothing happens at all.
    static void ConnectionLost(std::function<void()> onRetry);
    static void ConnectionRestablished();
    /// Tells the player that the device is full and nothing is being saved, even during a fight. Once they have
    /// chosen to play on, a lost connection stays silent until the device has had room again.
    static void DeviceFull();
    /// Whether the pop-up is on screen or on its way.
    static bool IsDisplayed();

    /// Set during a fight, which handles a lost connection itself.
    static bool BlockPopup();
    static void SetBlockPopup(bool blocked);

    Q_INVOKABLE void RetryConnection();
    Q_INVOKABLE void PlayOn();
    Q_INVOKABLE void QuitGame();
    void ResetState();
    bool IsDeviceFull() const;
    bool IsSaving() const;

signals:
    void deviceFullChanged();
    void savingChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QQuickItem* _connectingObject = nullptr;
    QQuickItem* _reconnectButton = nullptr;
    QQuickItem* _deviceFullChoices = nullptr;
};

}  // namespace tools
