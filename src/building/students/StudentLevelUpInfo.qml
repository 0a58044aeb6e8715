import QtQuick
import Vz

StudentLevelUpSceneController {
    id: screen

    // From 0 to 1 as the rows move up by one level.
    property real advance: 0
    readonly property bool levelled: story.stateName !== "Opening"

    currentLevel: now
    nextLevel: next
    currentLevelDuplicate: reached
    nextLevelDuplicate: following
    levelUpButton: confirm
    levelUpAnimator: story

    Animator {
        id: story

        AnimatorState { name: "Opening"; length: 0.26 }
        AnimatorState {
            name: "LevelUp"; trigger: "LevelUp"; length: 0.9
            onEntered: confetti.fire()
            Track { target: screen; property: "advance"; keys: [0, 0, 0.6, 1]; easing: Easing.InOutCubic }
            Cue { time: 0.8; onReached: screen.EnableBackButton() }
        }
    }

    PopupFrame {
        id: frame
        panelWidth: 1640
        panelHeight: 800
        title.text: screen.levelled ? Texts.get("StudentLevelUp.Done") : screen.staffName
        tone: screen.levelled ? Theme.lagoon : Theme.ember
        onClosed: screen.Close()

        Rays { anchors.centerIn: figure; width: 860; opacity: 0.25 + 0.75 * screen.advance }
        StudentPortrait { id: figure; x: -30; y: -20; width: 540; height: parent.height + 64; align: Qt.point(0.5, 1); key: screen.portrait; belt: screen.portraitBelt }
        Burst { id: confetti; anchors.centerIn: figure; reach: 520; count: 22 }

        Item {
            id: rows

            readonly property real step: width - now.width

            anchors.right: parent.right
            width: 1030

            StaffUpgradeUIView { id: now; objectName: "now"; opacity: 1 - screen.advance }
            Icon { x: 475; y: 210; name: "right"; size: 80; tint: Theme.accent; visible: screen.levelled ? following.visible : next.visible }
            StaffUpgradeUIView { id: next; objectName: "next"; x: rows.step; highlighted: true; opacity: screen.levelled ? 0 : 1 }
            StaffUpgradeUIView {
                id: reached
                objectName: "reached"
                x: rows.step * (1 - screen.advance * (following.visible ? 1 : 0.5))
                visible: screen.levelled
                highlighted: true
            }
            StaffUpgradeUIView {
                id: following
                objectName: "following"
                x: rows.step
                visible: screen.levelled && staffLevel > 0
                opacity: 0.75 * screen.advance
            }
        }

        BodyText {
            anchors { left: rows.left; right: confirm.left; rightMargin: Theme.gap; verticalCenter: confirm.verticalCenter }
            visible: screen.lacksExperience
            color: Theme.textDim
            size: 30
            textKey: "StudentLevelUp.NeedsExperience"
        }
        PrimaryButton {
            id: confirm
            objectName: "confirm"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 500
            visible: !screen.levelled && next.visible
            textKey: "StudentInfo.LevelUp"
            price { iconKey: "Currency.SC"; text: screen.cost }
            onTapped: screen.LevelUp()

            GodBoxElement { godboxID: ["StudentLevelUp.Confirm"] }
        }
        PrimaryButton {
            objectName: "continue"
            anchors.fill: confirm
            visible: screen.levelled
            textKey: "Common.Continue"
            onTapped: screen.Close()

            GodBoxElement { godboxID: ["StudentLevelUp.Close"] }
        }
    }
}
