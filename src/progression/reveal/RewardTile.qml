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
    // For a picture of a student: only a student's large portrait has a belt of its own to tint.
    property color belt: Belts.first()

    order: item.order

    Rectangle {
        anchors.fill: parent
        radius: 28
        border { color: tile.tone; width: 6 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint("#3A2A66", Theme.alpha(Theme.shade(tile.tone), 0.5)) }
            GradientStop { position: 0.7; color: "#26224A" }
            GradientStop { position: 1; color: Theme.panelDark }
        }
    }
    Picture { anchors.centerIn: picture; width: 380; height: 380; key: "Fx.Glow"; tint: Qt.lighter(tile.tone, 1.3); opacity: 0.8 }
    StudentPortrait {
        id: picture
        anchors { fill: parent; margins: 18; topMargin: tile.kind ? 44 : 18; bottomMargin: tile.item.amountText ? 160 : 110 }
        key: tile.pictureKey
        belt: tile.belt
        radius: 12
    }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        visible: tile.kind !== ""
        color: tile.tone
        text: tile.kind
    }
    BodyText {
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: 14; topMargin: 0 }
        height: tile.item.amountText ? 68 : 96
        font { family: Theme.headingFont; weight: Font.ExtraBold; capitalization: Font.AllUppercase }
        size: 38
        horizontalAlignment: Text.AlignHCenter
        text: tile.name
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        size: 76
        capitals: false
        color: tile.item.isBonus ? Theme.good : tile.tone
        text: tile.item.amountText
    }
}
