import QtQuick
import Vz

// A panel with a title that eases in over a dimmed screen. Its children fill the panel below the title.
Blocker {
    id: frame

    default property alias content: body.data
    property alias titleKey: heading.textKey
    property alias title: heading
    property alias closeButton: closeButton
    property alias panel: panel
    property alias body: body
    property real panelWidth: 1100
    property real panelHeight: 640
    property bool closable: true
    property color tone: Theme.ember

    signal closed()

    anchors.fill: parent
    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 16 }
        width: frame.panelWidth
        height: frame.panelHeight
        radius: 28
        NumberAnimation on scale { from: 0.86; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }

        Item { id: body; anchors { fill: parent; margins: Theme.gapLarge; topMargin: 88 } }
        Slant {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 8 }
            width: Math.max(heading.width + 140, parent.width * 0.45)
            height: 104
            visible: heading.text !== ""
            color: Qt.darker(frame.tone, 1.1)
            borderColor: Qt.lighter(frame.tone, 1.25)
            borderWidth: 3

            Heading { id: heading; anchors.centerIn: parent; width: Math.min(implicitWidth, panel.width - 340); size: 56 }
        }
        IconButton {
            id: closeButton
            objectName: "close"
            anchors { right: parent.right; top: parent.top; margins: -28 }
            visible: frame.closable
            icon: "close"
            onTapped: frame.closed()
        }
    }
}
