import QtQuick
import Vz

CardsSelectionScreen {
    id: screen

    // The local side's panel, which knows the student's speciality.
    required property PlayerUIController playerUI

    anchors.fill: parent
    visible: false
    handCardsSlots: hand
    selectedCardsSlots: slots
    timeToMoveCard: 0.22
    onVisibleChanged: if (visible) entrance.restart()
    onCardDiscarded: (place, energyGained) => gain.show(place, energyGained)

    NumberAnimation {
        id: entrance
        target: rise
        property: "y"
        from: 320
        to: 0
        duration: Theme.ease
        easing.type: Easing.OutCubic
    }

    Item {
        id: timer
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: 132; height: 132
        visible: screen.timed

        SequentialAnimation on scale {
            running: screen.timerPulsing
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.2; duration: 120 }
            NumberAnimation { to: 1; duration: 880; easing.type: Easing.OutElastic }
        }
        Panel {
            anchors.fill: parent
            radius: 66
            tone: screen.timerPulsing ? "#B3202F" : Theme.panelDark
            border { width: 5; color: Theme.ivory }
        }
        Heading {
            objectName: "timer"
            anchors { fill: parent; margins: 14 }
            horizontalAlignment: Text.AlignHCenter
            size: 72
            text: screen.timerText
        }
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 320
        transform: Translate { id: rise }

        // Three empty places above the hand.
        Item {
            id: slots
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - 14
            width: 3 * 172 - 16; height: 218
            z: 1

            Repeater {
                model: 3
                Rectangle {
                    objectName: "slot"
                    x: index * 172
                    width: 156; height: slots.height
                    radius: 14
                    color: Theme.alpha(Theme.ink, 0.4)
                    border { width: 3; color: Theme.alpha(Theme.ivory, 0.55) }
                    Heading { anchors.centerIn: parent; size: 96; opacity: 0.55; text: index + 1 }
                }
            }

            Item {
                objectName: "combo"
                x: slots.width + 78; y: slots.height / 2
                visible: screen.comboMultiplier > 1
                scale: visible ? 1 : 0
                onVisibleChanged: if (visible) comboBurst.fire()
                Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }

                Rays { anchors.centerIn: parent; width: 340; tone: screen.comboMultiplier > 2 ? Theme.gem : Theme.gold }
                Burst { id: comboBurst; reach: 220 }
                Slant {
                    anchors.centerIn: parent
                    width: 136; height: 96
                    rotation: -8
                    color: screen.comboMultiplier > 2 ? Theme.gem : Theme.gold
                    borderColor: Theme.ink
                    borderWidth: 4
                    Heading {
                        anchors.centerIn: parent
                        size: 78
                        capitals: false
                        color: Theme.ink
                        text: "x" + screen.comboMultiplier
                    }
                }
            }
        }

        Item {
            id: hand
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: Math.max(1, screen.handSize) * 222 - 22; height: 280

            GodBoxElement { godboxID: ["Fight.Hand"] }
            Repeater {
                model: 5
                Rectangle {
                    objectName: "slot"
                    x: index * 222
                    width: 200; height: hand.height
                    visible: index < screen.handSize
                    radius: 17
                    color: Theme.alpha(Theme.ink, 0.25)
                    border { width: 2; color: Theme.alpha(Theme.ivory, 0.18) }
                }
            }
        }

        Item {
            id: energy
            anchors { horizontalCenter: combos.horizontalCenter; bottom: combos.top; bottomMargin: 18 }
            width: 168; height: 168

            Picture { anchors { fill: parent; margins: -70 } key: "Fx.Glow"; tint: Theme.energy; opacity: 0.6 }
            Panel { anchors.fill: parent; radius: 84; tone: "#0E3A5C"; border { width: 9; color: Theme.energy } }
            Icon {
                name: "bolt"
                size: 44
                tint: Theme.energy
                y: 18
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Heading {
                objectName: "energy"
                anchors { centerIn: parent; verticalCenterOffset: 20 }
                size: 96
                text: screen.energy
                onTextChanged: energyPulse.restart()
            }
            NumberAnimation {
                id: energyPulse
                target: energy
                property: "scale"
                from: 1.18
                to: 1
                duration: Theme.ease
            }
            GodBoxElement { godboxID: ["Fight.Energy"] }
        }

        TapArea {
            id: combos
            objectName: "comboHint"
            anchors { right: parent.horizontalCenter; rightMargin: 590; bottom: parent.bottom; bottomMargin: 26 }
            width: 330; height: 140
            onPressed: screen.HighlightSpecialityCombo(true)
            onReleased: screen.HighlightSpecialityCombo(false)

            Panel { anchors.fill: parent; tone: Theme.panelDark; highlighted: screen.playerUI.highlighted }
            Heading {
                y: 8
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.fontSmall
                color: screen.playerUI.highlighted ? Theme.gold : Theme.textDim
                textKey: "FightGame.Speciality"
            }
            MoveChain {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                size: 72
                icons: screen.playerUI.speciality
            }
            GodBoxElement { godboxID: ["Fight.Combo"] }
        }

        PrimaryButton {
            id: accept
            objectName: "accept"
            anchors { left: parent.horizontalCenter; leftMargin: 590; bottom: parent.bottom; bottomMargin: 26 }
            width: 340; height: 150
            fontSize: 68
            tone: screen.cardsChosen > 0 ? Theme.accent : Theme.panelLight
            textKey: screen.cardsChosen > 0 ? "FightGame.Accept" : "FightGame.Pass"
            onTapped: screen.AcceptSelection()
            GodBoxElement { godboxID: ["Fight.Accept"] }
        }

        // Which move beats which.
        Panel {
            anchors { horizontalCenter: accept.horizontalCenter; bottom: accept.top; bottomMargin: 18 }
            width: 330; height: 116
            tone: Theme.panelDark
            Heading {
                y: 8
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.fontSmall
                color: Theme.textDim
                textKey: "FightGame.Beats"
            }
            MoveChain {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                size: 54
                icons: ["Punch.icon", "Grapple.icon", "Kick.icon", "Punch.icon"]
            }
        }
    }

    Row {
        id: gain

        property point origin
        property real progress: 1

        function show(place, amount) {
            origin = place
            gained.text = "+" + amount
            rising.restart()
        }

        x: origin.x - width / 2
        y: origin.y - height / 2 - 150 * progress
        visible: progress < 1
        opacity: Math.min(1, 3 * (1 - progress))

        NumberAnimation {
            id: rising
            target: gain
            property: "progress"
            from: 0
            to: 1
            duration: 1100
            easing.type: Easing.OutQuad
        }
        Heading { id: gained; size: 110; color: Theme.energy; outlined: true }
        Icon { name: "bolt"; size: 80; tint: Theme.energy; anchors.verticalCenter: parent.verticalCenter }
    }
}
