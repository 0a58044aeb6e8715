import QtQuick
import Vz

// A revealed reward as a picture on a plate, with its name and amount.
RewardEntrance {
    id: tile

    required property RewardRevealItem item
    property string pictureKey: item.imageKey
    property string name: item.rewardName
    property string kind: item.caption
    property alias picture: picture

    order: item.order

    Panel { anchors.fill: parent; radius: 28; highlighted: true; highlightColor: tile.tone }
    Picture { anchors.centerIn: picture; width: 380; height: 380; key: "Fx.Glow"; tint: tile.tone; opacity: 0.6 }
    Picture {
        id: picture
        anchors { fill: parent; margins: Theme.gap; topMargin: 48; bottomMargin: 170 }
        key: tile.pictureKey
        radius: 12
    }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        visible: tile.kind !== ""
        color: tile.tone
        text: tile.kind
    }
    BodyText {
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: 10 }
        height: 76
        horizontalAlignment: Text.AlignHCenter
        text: tile.name
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        size: Theme.fontTitle
        capitals: false
        color: tile.item.isBonus ? Theme.good : Theme.text
        text: tile.item.amountText
    }
}
