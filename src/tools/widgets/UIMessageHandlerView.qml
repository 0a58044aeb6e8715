import QtQuick
import Vz

UIMessageHandler {
    id: handler
    messageContainer: toast
    messageAnimator: animator
    messageLbl: message

    Panel {
        id: toast
        objectName: "toast"

        property real drop: 0
        // Below the header, unless that crosses the tutorial's line: then below the line, or above it when the line
        // stands low. Over a pop-up it stands at the top edge, above the pop-up's title, where only the dimmed
        // header lies.
        readonly property real usualTop: handler.overPopup ? 16 : 310
        readonly property rect clear: handler.keepClear ?? Qt.rect(0, 0, 0, 0)
        readonly property bool crosses: clear.height > 0 && usualTop < clear.y + clear.height + 24 && usualTop + height > clear.y - 24
        readonly property real place: !crosses ? usualTop
                                    : clear.y + clear.height + 24 + height < parent.height ? clear.y + clear.height + 24
                                    : Math.max(0, clear.y - height - 24)

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: place + drop }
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
