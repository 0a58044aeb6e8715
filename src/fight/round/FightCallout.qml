import QtQuick
import Vz

// A word that slams onto the screen when it is shown.
Item {
    id: callout

    property alias textKey: word.textKey
    property alias text: word.text
    property alias size: word.size
    property color tone: Theme.ember
    property bool radiant: false

    onVisibleChanged: if (visible) slam.restart()

    Rays { anchors.centerIn: parent; width: word.size * 8; tone: callout.tone; visible: callout.radiant }
    Slant {
        id: plate
        anchors.centerIn: parent
        width: word.width + word.size * 1.1; height: word.size * 1.3
        rotation: -4
        color: callout.tone
        borderColor: Theme.ink
        borderWidth: 5
        Heading { id: word; anchors.centerIn: parent; color: Theme.textOn(callout.tone) }
    }

    NumberAnimation {
        id: slam
        target: plate
        property: "scale"
        from: 2.2
        to: 1
        duration: 280
        easing.type: Easing.OutBack
    }
}
