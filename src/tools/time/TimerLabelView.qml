import QtQuick
import Vz

TimerLabel {
    property alias text: time.text
    property alias size: time.size
    property alias color: time.color
    property alias outlined: time.outlined
    property alias horizontalAlignment: time.horizontalAlignment

    implicitWidth: time.implicitWidth
    implicitHeight: time.implicitHeight
    label: time

    Heading { id: time; anchors.fill: parent; size: Theme.fontBody; capitals: false }
}
