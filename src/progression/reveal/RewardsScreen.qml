import QtQuick
import Vz

RewardsRevealSceneController {
    id: screen
    continueButton: proceed
    opening: fanfare
    rewardsContainer: row
    rewardTitle: title.label
    studentRewardDelay: 2

    RevealOpeningView { id: fanfare }
    RevealTitle { id: title }
    ScrollList {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 720
        contentWidth: Math.max(width, row.width + 2 * Theme.gapLarge)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 36
            // A few rewards grow into the room that many would take.
            scale: Math.max(1, Math.min(1.3, 640 / Math.max(height, 1), (screen.width - 200) / Math.max(width, 1)))
        }
    }
    PrimaryButton {
        id: proceed
        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        width: 440
        textKey: "Common.Continue"
        onTapped: screen.Continue()
        NumberAnimation on scale { running: proceed.visible; from: 0.7; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }
    }
}
