import QtQuick
import Vz

// The mark of a step's outcome. It removes itself.
Item {
    id: mark

    property bool success
    readonly property color tone: success ? Theme.good : Theme.bad

    Component.onCompleted: if (success) burst.fire()

    Burst { id: burst; tone: mark.tone; reach: 300 }
    Icon { id: glyph; anchors.centerIn: parent; size: 220; name: mark.success ? "check" : "close"; tint: mark.tone }

    SequentialAnimation {
        running: true
        onFinished: mark.destroy()

        NumberAnimation { target: glyph; property: "scale"; from: 0.3; to: 1; duration: 200; easing.type: Easing.OutBack }
        PauseAnimation { duration: 200 }
        NumberAnimation { target: glyph; property: "opacity"; to: 0; duration: 300 }
    }
}
