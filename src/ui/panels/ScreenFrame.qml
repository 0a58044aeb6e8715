import QtQuick
import Vz

// A whole screen: a backdrop, a header with the back button and the title, and its children below that.
// The right half of the header is left free for the balances or for `headerItems`.
Item {
    id: frame

    default property alias content: body.data
    property alias headerItems: extras.data
    property alias place: backdrop.place
    property alias dim: backdrop.dim
    property alias titleKey: heading.textKey
    property alias title: heading
    property alias backButton: backButton
    property alias body: body
    property color tone: Theme.ember
    signal back()

    anchors.fill: parent
    // A fade starts in the frame after the screen is made, so one from nothing would spend that frame drawing none of it.
    NumberAnimation on opacity { id: arrival; from: 0.25; to: 1; duration: Theme.quick }

    SceneFrame { arriving: arrival.running }
    Backdrop { id: backdrop }
    Rectangle {
        width: parent.width
        height: Theme.headerHeight + Theme.gapLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0.9) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Item {
        id: body
        anchors { fill: parent; margins: Theme.gapLarge; topMargin: Theme.headerHeight + Theme.gapSmall; bottomMargin: 36 }
        transform: Translate {
            NumberAnimation on y { from: 40; to: 0; duration: Theme.ease; easing.type: Easing.OutCubic }
        }
    }
    Slant {
        x: -40; y: 14
        width: heading.x + heading.width + 100
        height: Theme.touch + 12
        color: Qt.darker(frame.tone, 1.08)

        Slant { x: parent.width - 8; width: 38; height: parent.height; radius: 3; color: Qt.lighter(frame.tone, 1.1) }
        Slant { x: parent.width + 22; width: 28; height: parent.height; radius: 3; color: Theme.ivory }
    }
    IconButton {
        id: backButton
        objectName: "back"
        x: Theme.gap; y: 20
        icon: "back"
        tone: Theme.ink
        onTapped: frame.back()
    }
    Heading {
        id: heading
        x: backButton.visible ? backButton.x + backButton.width + Theme.gap : Theme.gapLarge
        width: Math.min(implicitWidth, 640)
        anchors.verticalCenter: backButton.verticalCenter
        size: 60
    }
    Row {
        id: extras
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: backButton.verticalCenter }
        spacing: Theme.gap
    }
}
