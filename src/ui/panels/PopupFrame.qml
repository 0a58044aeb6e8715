import QtQuick
import Vz

// A panel with a title that eases in over a dimmed screen. Its children fill the panel below the title.
Blocker {
    id: frame

    default property alias content: body.data
    property alias titleKey: ribbon.textKey
    property alias title: ribbon.label
    property alias closeButton: closeButton
    property alias panel: panel
    property alias body: body
    property real panelWidth: 1100
    property real panelHeight: 640
    property bool closable: true
    property color tone: Theme.ember
    // The toast reads it, to keep off the pop-up's title and text.
    readonly property bool framesPopup: true
    property alias scrim: scrim.color
    signal closed()

    anchors.fill: parent
    // As a screen's: a fade from nothing would spend the frames before it moves drawing none of the pop-up.
    NumberAnimation on opacity { id: arrival; from: 0.25; to: 1; duration: Theme.quick }

    SceneFrame { coversScreen: true; arriving: arrival.running }
    Rectangle { id: scrim; anchors.fill: parent; color: Theme.scrim }
    Sheet {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 16 }
        width: frame.panelWidth
        height: frame.panelHeight
        tone: frame.tone
        NumberAnimation on scale { from: 0.86; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }

        Item { id: body; anchors { fill: parent; margins: Theme.gapLarge; topMargin: 88 } }
        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 8 }
            visible: label.text !== ""
            tone: Qt.darker(frame.tone, 1.08)
            leastWidth: panel.width * 0.42
            widestText: panel.width - 440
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
