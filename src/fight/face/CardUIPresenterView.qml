import QtQuick
import Vz

// The face of a card. Give it a width: it is drawn at 240 by 336 and scaled.
CardUIPresenter {
    id: card

    property bool showBack: false
    // Without it the level-up mark is no button.
    property bool offersLevelUp: true
    // Acts the move out in 3D, which is for one large card at a time.
    property bool live: false

    function colorOf(feedback) {
        return feedback === CardUIPresenter.Positive ? "#6BFF7A" : feedback === CardUIPresenter.Negative ? "#FF5A5A" : "white"
    }

    implicitWidth: 240
    implicitHeight: width * 1.4

    Item {
        width: 240; height: 336
        anchors.centerIn: parent
        scale: Math.min(card.width / width, card.height / height)

        Picture { anchors.fill: parent; visible: card.showBack; key: card.cardBack; fit: Picture.Cover; radius: 20 }

        Rectangle {
            anchors.fill: parent
            visible: !card.showBack && card.levelPips > 0
            radius: 20
            antialiasing: true
            border { width: card.exclusive ? 7 : 4; color: card.exclusive ? Theme.gold : Theme.ink }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(card.classColor, 1.15) }
                GradientStop { position: 1; color: Qt.darker(card.classColor, 1.3) }
            }

            Picture {
                x: 13
                y: 13
                width: 214
                height: 214
                key: card.movePicture
                fit: Picture.Cover
                radius: 11
                greyed: card.negated
            }
            Loader {
                x: 13; y: 13; width: 214; height: 214
                active: card.live && card.visible && stage.drawn
                sourceComponent: MovePreview { cardId: card.movePicture.replace("Card.", ""); live: true; magnification: card.width / 240 }
            }

            Rectangle {
                x: 4; y: 218
                width: 232; height: 48
                color: Theme.ink
                Heading {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    size: 33
                    horizontalAlignment: Text.AlignHCenter
                    text: card.cardName
                }
            }

            Rectangle {
                x: -6; y: -6
                width: 74; height: 74; radius: 37
                color: "#0E3A5C"
                border { width: 5; color: Theme.energy }
                Heading { anchors.centerIn: parent; size: 52; text: card.cost; color: card.colorOf(card.costFeedback) }
            }

            Rectangle {
                x: 168; y: -6
                width: 78; height: 78; radius: 39
                color: Theme.ink
                border { width: 4; color: card.exclusive ? Theme.gold : Theme.ivory }
                Picture { anchors { fill: parent; margins: 8 } key: card.typeIcon }
            }

            Picture {
                x: 16
                y: 277
                width: 42
                height: 42
                key: card.classIcon
                tint: card.wild ? Qt.darker(card.effectColor, 2) : "white"
            }

            Row {
                x: 66; y: 291
                spacing: 5
                Repeater {
                    model: card.levelPips
                    Rectangle {
                        width: 13
                        height: 13
                        rotation: 45
                        antialiasing: true
                        color: Theme.gold
                        border { width: 2; color: Theme.ink }
                    }
                }
            }

            Slant {
                x: 132; y: 270
                width: 100; height: 58
                visible: !card.wild || card.value > 0
                color: Theme.ink
                radius: 8
                Heading {
                    objectName: "value"
                    anchors.centerIn: parent
                    size: 56
                    text: card.value
                    color: card.colorOf(card.valueFeedback)
                }
                Icon { x: -8; y: -10; size: 32; name: "up"; tint: "#6BFF7A"; visible: card.damageBonifier }
            }

            Chip {
                x: 136
                y: 168
                height: 44
                width: 88
                visible: card.duration > 0
                color: Theme.ink
                icon: "clock"
                text: card.duration
            }

            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -46 }
                size: 190
                name: "close"
                tint: Theme.bad
                visible: card.negated
            }
        }

        // What an owned card needs for its next level hangs from its lower edge.
        Loader {
            x: 14; y: 326
            width: 212; height: 40
            active: card.progress !== CardUIPresenter.NotOwned && !card.showBack
            sourceComponent: Item {
                ProgressTrack {
                    anchors.fill: parent
                    visible: card.progress === CardUIPresenter.Duplicates
                    tone: Theme.lagoon
                    value: card.progressFill
                    label.text: card.progressText
                }
                Chip {
                    anchors.fill: parent
                    visible: card.progress === CardUIPresenter.MaxLevel
                    color: Theme.gold
                    textKey: "Card.MaxLevel"
                }
                Chip {
                    anchors.fill: parent
                    visible: card.progress === CardUIPresenter.LevelUp
                    color: Theme.good
                    icon: "up"
                    textKey: "Card.LevelUp"
                    Button {
                        objectName: "cardLevelUp"
                        anchors { fill: parent; topMargin: -30; bottomMargin: -12 }
                        visible: card.offersLevelUp
                        onTapped: card.levelUpTapped()
                    }
                }
            }
        }
    }
}
