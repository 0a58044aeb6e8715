import QtQuick
import Vz

CardLevelUpSceneController {
    id: screen
    currentLevel: current
    nextLevel: next
    levelUpAnimator: animator

    PopupFrame {
        title.text: screen.cardName
        panelWidth: 1200
        panelHeight: 880
        onClosed: screen.Close()

        Item {
            id: cards

            // Where the card of the present level rests.
            readonly property real home: screen.maxLevel ? (width - current.width) / 2 : 90
            // 1 while it is still in the place of the next level.
            property real travel: 0

            width: parent.width
            height: 580

            Rays { x: (screen.levelledUp ? current.x : next.x) + (current.width - width) / 2; y: (current.height - height) / 2; width: 760; opacity: 0.6 }
            Item {
                id: onward
                anchors.fill: parent
                visible: !screen.maxLevel

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 190; size: 120; name: "right"; tint: Theme.accent }
                CardUIPresenterView { id: next; objectName: "next"; x: cards.width - width - 90; width: 350 }
                Chip {
                    anchors { horizontalCenter: next.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    text: Texts.get("Common.Level", [screen.naturalLevel + 1])
                }
            }
            CardUIPresenterView { id: current; objectName: "now"; x: cards.home + cards.travel * (next.x - cards.home); width: 350 }
            Chip {
                anchors { horizontalCenter: current.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                color: screen.levelledUp ? Theme.accent : Theme.panelLight
                text: Texts.get("Common.Level", [screen.naturalLevel])
            }
            Burst { id: burst; anchors.centerIn: current; reach: 520; count: 20 }
        }
        PrimaryButton {
            id: confirm
            objectName: "levelUp"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: 116
            visible: !screen.levelledUp
            interactable: screen.canLevelUp
            icon: "up"
            textKey: "CardLevelUp.Confirm"
            price { iconKey: "Currency.SC"; text: screen.cost }
            onTapped: screen.LevelUp()

            GodBoxElement { godboxID: ["CardLevelUp.Confirm"] }
        }
        Heading {
            id: message
            anchors.centerIn: confirm
            visible: screen.levelledUp
            size: Theme.fontTitle
            color: Theme.accent
            textKey: screen.maxLevel ? "CardLevelUp.Mastered" : "CardLevelUp.Improved"
        }
    }
    Animator {
        id: animator
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "LevelUp"
            trigger: "LevelUp"
            length: 1.2
            onEntered: burst.fire()
            Track { target: current; property: "scale"; keys: [0, 1, 0.2, 1.18, 0.8, 1] }
            Track { target: cards; property: "travel"; keys: [0, 1, 0.35, 1, 0.8, 0]; easing: Easing.InOutCubic }
            Track { target: onward; property: "opacity"; keys: [0, 0, 0.8, 0, 1.2, 0.6] }
            Track { target: message; property: "scale"; keys: [0, 0, 0.45, 1]; easing: Easing.OutBack }
        }
    }
}
