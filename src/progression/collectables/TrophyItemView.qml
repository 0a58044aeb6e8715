import QtQuick
import Vz

// A cell for a PoolingScrollRectGridView of trophy ids.
TrophyItem {
    image: picture
    nameLabel: name
    amountLabel: count.label
    implicitWidth: 280
    implicitHeight: 320

    Panel { anchors.fill: parent }
    Picture { id: picture; anchors { fill: parent; margins: Theme.gap; bottomMargin: 80 } }
    Heading {
        id: name
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        size: 34
        horizontalAlignment: Text.AlignHCenter
    }
    Chip { id: count; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } }
}
