import QtQuick
import Vz

UIMessageHandler {
    messageContainer: toast
    messageAnimator: animator
    messageLbl: message

    Panel {
        id: toast
        objectName: "toast"

        property real drop: 0

        // Below the header, and below a line of the tutorial that stands at the top.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 310 + drop }
        width: message.width + 150
        height: Math.max(Theme.touch, message.height + 2 * Theme.gap)
        visible: false
        tone: Theme.ink
        border { color: Theme.gold; width: 3 }

        Icon { x: 30; anchors.verticalCenter: parent.verticalCenter; name: "info"; tint: Theme.gold }
        BodyText {
            id: message
            x: 110
            width: Math.min(implicitWidth, 1200)
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.FixedSize
        }
        Animator {
            id: animator
            realTime: true

            AnimatorState {
                name: "UIMessage"
                length: 2.6
                Track { target: toast; property: "opacity"; keys: [0, 0,  0.15, 1,  2.3, 1,  2.6, 0] }
                Track { target: toast; property: "drop"; keys: [0, -60,  0.3, 0]; easing: Easing.OutBack }
            }
        }
    }
}
