import QtQuick
import Vz

RewardsRevealCardGachaSceneController {
    opening: fanfare
    rewardsContainer: row
    cardGachaTemplate: RewardRevealItemCardGachaView {}

    RevealOpeningView { id: fanfare; tone: Theme.energy }
    RevealTitle { label.textKey: "Pack.Title" }
    ScrollList {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 800
        contentWidth: Math.max(width, row.width + 2 * Theme.gapLarge)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapLarge
            move: Transition { NumberAnimation { property: "x"; duration: Theme.ease; easing.type: Easing.OutCubic } }
        }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        outlined: true
        textKey: "Pack.TapToOpen"
    }
}
