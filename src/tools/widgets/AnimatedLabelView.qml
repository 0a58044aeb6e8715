import QtQuick
import Vz

AnimatedLabel {
    property alias text: number.text
    property alias size: number.size
    property alias color: number.color
    property alias outlined: number.outlined
    property alias horizontalAlignment: number.horizontalAlignment

    implicitWidth: number.implicitWidth
    implicitHeight: number.implicitHeight
    label: number

    Heading { id: number; anchors.fill: parent }
}
