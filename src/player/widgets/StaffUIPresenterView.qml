import QtQuick
import Vz

// A student as an upright card: portrait, dojo, level and belt, name, experience and availability.
StaffUIPresenter {
    id: card

    // Draws the student as a dark shape, for one who has not been recruited.
    property bool silhouette: false
    // Off for another player's student, whose experience is unknown.
    property bool showProgress: true
    // Whether "Level up" can be tapped or only says that the student is ready.
    property bool offersLevelUp: false

    signal levelUpTapped()

    implicitWidth: 300
    implicitHeight: 420

    staffName: nameLabel
    staffImage: portrait
    staffDojoImage: emblem
    staffLevel: level.label
    comboImages: [firstMove, secondMove, thirdMove]
    upgradeProgressBar: experience
    upgradeProgressLabel: experience.label
    xpContainer: experience
    levelUpButton: levelUp
    maxLevel: mastered

    Panel { anchors.fill: parent; tone: Theme.panelDark; border { width: 3; color: card.silhouette ? Theme.line : card.rarityColor } }

    Rectangle {
        id: scene
        x: 8; y: 8
        width: card.width - 16
        height: card.height - (card.showProgress ? 148 : 84)
        radius: Theme.radius - 6
        gradient: Gradient {
            GradientStop { position: 0; color: card.silhouette ? Theme.panelLight : Qt.lighter(card.dojoColor, 1.1) }
            GradientStop { position: 1; color: card.silhouette ? Theme.panel : Qt.darker(card.dojoColor, 2.2) }
        }

        Picture {
            id: portrait
            anchors.fill: parent
            fit: Picture.Cover
            align: Qt.point(0.5, 0)
            radius: scene.radius
            tint: card.silhouette ? "#23253C" : "white"
            greyed: card.busy || card.outOfAction
        }
        // Above the portrait, whose hair may reach the corner.
        Picture { id: emblem; anchors { right: parent.right; top: parent.top; margins: 6 } width: 72; height: 72 }
        Column {
            x: 6
            anchors { bottom: parent.bottom; bottomMargin: 14 }
            visible: !card.silhouette && !card.busy && !card.outOfAction
            spacing: 2

            Picture { id: firstMove; width: 44; height: 44 }
            Picture { id: secondMove; width: 44; height: 44 }
            Picture { id: thirdMove; width: 44; height: 44 }
        }

        ShownPart {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 64
            visible: card.busy || card.outOfAction

            Rectangle {
                color: Theme.alpha(Theme.ink, 0.85)

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: card.outOfAction ? "heart" : "hammer"; size: 36; tint: card.stateColor }
                    Heading { objectName: "working"; visible: card.busy; size: 32; textKey: "StudentCard.Busy" }
                    Row {
                        objectName: "resting"
                        visible: card.outOfAction

                        TimerLabel {
                            id: restTimer
                            width: timeLeft.width; height: timeLeft.height
                            Component.onCompleted: card.outOfActionTimer = restTimer

                            Heading { id: timeLeft; size: 32; capitals: false }
                        }
                    }
                }
            }
        }
    }

    // The belt
    Rectangle {
        x: scene.x; y: scene.y + scene.height - 4
        width: scene.width; height: 14
        visible: !card.silhouette
        color: card.beltColor
        border { color: Theme.alpha(Theme.ivory, 0.45); width: 2 }
    }
    LevelBadge { id: level; objectName: "level"; x: 14; y: 14; visible: !card.silhouette; belt: card.beltColor }

    Heading {
        id: nameLabel
        x: 16; y: scene.y + scene.height + 14
        width: card.width - 32; height: 52
        horizontalAlignment: Text.AlignHCenter
        size: 40
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 56
        visible: card.showProgress && !card.silhouette

        ProgressTrack { id: experience; anchors.centerIn: parent; width: parent.width; tone: Theme.lagoon }
        ShownPart {
            id: mastered
            anchors.centerIn: parent
            visible: false

            Chip { icon: "crown"; textKey: "StudentCard.Max" }
        }
        TapArea {
            id: levelUp
            objectName: "levelUp"
            anchors.centerIn: parent
            width: parent.width; height: Theme.touch
            visible: false
            enabled: card.offersLevelUp
            onTapped: card.levelUpTapped()

            ShownPart {
                anchors.centerIn: parent
                width: parent.width; height: 56

                Chip { color: Theme.good; icon: "up"; textKey: "StudentCard.LevelUp" }
            }
        }
    }
    ShownPart {
        anchors.fill: footer
        visible: card.showProgress && card.silhouette

        BodyText {
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontSmall
            color: Theme.textDim
            textKey: "StudentCard.NotRecruited"
        }
    }
}
