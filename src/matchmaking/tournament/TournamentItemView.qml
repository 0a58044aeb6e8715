import QtQuick
import Vz

TournamentItem {
    id: tile

    property bool chosen: false
    // In the tournament's own panel the tile only shows; the panel has the button.
    property bool embedded: false
    readonly property color tone: isEvent ? "#6B3FA0" : nameKey === "Ranked" ? "#1F6FB2"
                                : nameKey === "TestDeck" ? "#12776F" : "#B8431F"

    width: 344
    height: 760
    eventTimer: timer

    TapArea {
        objectName: tile.embedded ? "" : "modeTile." + tile.nameKey
        anchors.fill: parent
        enabled: !tile.embedded
        interactable: !tile.locked
        Accessible.name: tile.name
        onTapped: tile.Select()

        Panel { anchors.fill: parent; tone: tile.locked ? Theme.panel : tile.tone; highlighted: tile.selected || tile.chosen }

        Picture {
            id: art
            anchors { fill: parent; margins: 6; bottomMargin: 250 }
            visible: !tile.showingInfo
            key: tile.image
            fit: Picture.Cover
            radius: Theme.radius - 4
            greyed: tile.locked
        }
        Column {
            anchors { fill: art; margins: Theme.gap; topMargin: 100 }
            visible: tile.showingInfo
            spacing: Theme.gapSmall

            Heading { width: parent.width; size: 36; color: Theme.gold; text: tile.infoTitle }
            BodyText { width: parent.width; size: Theme.fontSmall; text: tile.infoDescription }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: art.bottom; bottom: parent.bottom; margins: 6; topMargin: 0 }
            radius: Theme.radius - 4
            color: Theme.alpha(Theme.ink, 0.78)

            Heading {
                x: Theme.gapSmall; y: Theme.gap
                width: parent.width - 2 * x
                horizontalAlignment: Text.AlignHCenter
                size: 52
                text: tile.name
            }
            // A tap on the tile opens it, which makes more of this button. The button works either way.
            TapArea {
                objectName: tile.embedded ? "" : "mode." + tile.nameKey
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                height: tile.selected ? 132 : Theme.touch
                interactable: !tile.locked
                Accessible.name: tile.name
                onTapped: tile.ConfirmSelect()

                Behavior on height { NumberAnimation { duration: Theme.quick } }

                Slant {
                    id: plate
                    anchors.fill: parent
                    color: tile.locked || tile.embedded ? Theme.panelLight : Theme.accent
                }
                Column {
                    anchors.centerIn: parent
                    visible: !tile.locked

                    Heading {
                        objectName: "modeGo"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: tile.selected
                        size: 44
                        color: Theme.textOn(plate.color)
                        textKey: "Common.Play"
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !tile.selected && !tile.embedded
                            name: "play"; size: 44; tint: Theme.textOn(plate.color)
                        }
                        Amount { size: 54; color: Theme.textOn(plate.color); iconKey: "Currency.EN"; text: tile.energyRequirement }
                    }
                }
                Row {
                    anchors.centerIn: parent
                    visible: tile.locked
                    spacing: Theme.gapSmall

                    Icon { name: "lock"; size: 44 }
                    Heading { size: 36; text: tile.cardRequirement }
                }
                GodBoxElement { godboxID: tile.embedded || !tile.nameKey ? [] : ["mode." + tile.nameKey]; force: true }
            }
        }

        Slant {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: art.bottom; verticalCenterOffset: -14 }
            width: 290; height: 56
            visible: tile.isEvent
            color: tile.locked ? Theme.panel : tile.claiming ? Theme.good : Theme.ivory

            Row {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon { anchors.verticalCenter: parent.verticalCenter; size: 36; name: tile.claiming ? "gift" : "clock"; tint: timeLeft.color }
                TimerLabel {
                    id: timer
                    width: timeLeft.width; height: timeLeft.height

                    Heading { id: timeLeft; size: 34; capitals: false; color: tile.locked ? Theme.text : Theme.ink }
                }
            }
        }
    }

    TapArea {
        objectName: "modeInfo." + tile.nameKey
        anchors.right: parent.right
        width: Theme.touch; height: Theme.touch
        visible: !tile.embedded
        onTapped: tile.ToggleInfo(!tile.showingInfo)

        Icon { anchors.centerIn: parent; name: tile.showingInfo ? "close" : "info" }
    }
}
