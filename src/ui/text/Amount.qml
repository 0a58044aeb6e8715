import QtQuick
import Vz

// A picture with a number beside it: a price, a balance, a reward.
Row {
    id: amount

    property alias icon: picture
    property alias label: number
    property alias iconKey: picture.key
    property alias text: number.text
    property alias color: number.color
    property int size: Theme.fontLarge

    spacing: size * 0.2

    Picture { id: picture; width: amount.size * 1.25; height: width; anchors.verticalCenter: parent.verticalCenter }
    Heading { id: number; size: amount.size; capitals: false; anchors.verticalCenter: parent.verticalCenter }
}
