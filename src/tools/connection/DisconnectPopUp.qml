import QtQuick
import Vz

DisconnectionHandler {
    id: popup
    connectingObject: connecting
    reconnectButton: reconnect
    deviceFullChoices: choices

    PopupFrame {
        titleKey: popup.deviceFull ? "DeviceFull.Title" : "Disconnect.Title"
        closable: false
        panelHeight: 600

        Icon {
            id: sign
            anchors.horizontalCenter: parent.horizontalCenter
            name: popup.deviceFull ? "info" : "offline"
            size: 150
            tint: Theme.gold
        }
        BodyText {
            anchors { left: parent.left; right: parent.right; top: sign.bottom; bottom: reconnect.top; margins: Theme.gap }
            textKey: popup.deviceFull ? "DeviceFull.Description"
                                      : popup.saving ? "Disconnect.Description" : "Disconnect.NotSaved"
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            id: reconnect
            objectName: "reconnect"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            icon: "refresh"
            textKey: "Disconnect.Reconnect"
            onTapped: popup.RetryConnection()
        }
        Row {
            id: connecting
            objectName: "connecting"
            anchors.centerIn: reconnect
            spacing: Theme.gap

            Spinner { width: 72; height: 72 }
            Heading { height: 72; textKey: "Disconnect.Connecting" }
        }
        Row {
            id: choices
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapLarge

            SecondaryButton { objectName: "quitGame"; textKey: "DeviceFull.Quit"; onTapped: popup.QuitGame() }
            PrimaryButton { objectName: "playOn"; textKey: "DeviceFull.PlayOn"; onTapped: popup.PlayOn() }
        }
    }
}
