import QtQuick
import Vz

DisconnectionHandler {
    id: popup
    connectingObject: connecting
    reconnectButton: reconnect

    PopupFrame {
        titleKey: "Disconnect.Title"
        closable: false
        panelHeight: 600

        Icon { id: sign; anchors.horizontalCenter: parent.horizontalCenter; name: "offline"; size: 150; tint: Theme.gold }
        BodyText {
            anchors { left: parent.left; right: parent.right; top: sign.bottom; bottom: reconnect.top; margins: Theme.gap }
            textKey: "Disconnect.Description"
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
    }
}
