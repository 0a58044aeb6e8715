import QtQuick
import Vz

TransitionManager {
    transitionOverlay: overlay
    mask: curtain
    downloadHandler: download

    Blocker {
        id: overlay
        objectName: "busy"
        anchors.fill: parent
        visible: false

        // Most waits are over before this has faded in, so they do not flash.
        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.ink, 0.6)
            SequentialAnimation on opacity {
                running: overlay.visible
                PropertyAction { value: 0 }
                PauseAnimation { duration: 150 }
                NumberAnimation { to: 1; duration: Theme.ease }
            }

            Spinner { anchors.centerIn: parent }
        }
    }
    UIDownloadHandlerView { id: download; anchors.fill: parent }
    Picture {
        id: curtain
        objectName: "lockScreen"
        anchors.fill: parent
        visible: false
        solid: true
        tint: Theme.ink
        fillMethod: Picture.Clockwise
        fillAmount: 0

        Blocker { anchors.fill: parent }
        Picture {
            anchors.centerIn: parent
            width: 560; height: 300
            key: "Logo"
            opacity: Math.max(0, curtain.fillAmount * 5 - 4)
        }
    }
}
