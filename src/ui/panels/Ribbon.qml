import QtQuick
import Vz

// A title on a leaning plate, with two stripes at either end.
Slant {
    id: ribbon

    property alias textKey: caption.textKey
    property alias label: caption
    property color tone: Theme.ember
    property real leastWidth: 0
    property real widestText: 1400

    width: Math.max(caption.width + 1.5 * height, leastWidth)
    height: 104
    color: tone
    borderColor: Qt.lighter(tone, 1.3)
    borderWidth: 3

    Repeater {
        model: 4

        Slant {
            readonly property int rank: index % 2
            readonly property real distance: ribbon.height * (0.26 * rank - 0.05)

            x: index < 2 ? -distance - width : ribbon.width + distance
            y: (ribbon.height - height) / 2
            width: ribbon.height * (0.34 - 0.11 * rank); height: ribbon.height * (0.8 - 0.22 * rank)
            radius: 3
            color: rank ? Theme.ivory : Qt.lighter(ribbon.tone, 1.15)
        }
    }
    Heading {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, ribbon.widestText)
        size: ribbon.height * 0.55
        color: Theme.textOn(ribbon.tone)
    }
}
