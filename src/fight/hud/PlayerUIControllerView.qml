import QtQuick
import Vz

// One side's corner of the display: portrait, names, bars, the cards still to come and the buffs.
PlayerUIController {
    id: side

    property bool mirrored: false
    property alias vitals: vitals
    readonly property int inset: 184

    // The x of an item that lies `distance` from this side's edge of the screen.
    function edge(item, distance) {
        return mirrored ? width - distance - item.width : distance
    }

    height: 200
    staffPresenter: student
    playerPanel: player
    buffIndicators: buffs
    cardHolder: holder
    cardCounter: deck
    healthDisplay: vitals
    cardsToHealth: sparks

    Item { id: holder; visible: false }
    PathParticles { id: sparks; tint: Theme.good }

    StaffUIPresenter {
        id: student
        x: side.edge(student, 24); y: 18
        width: 148; height: 148
        staffImage: portrait
        staffLevel: level.label

        Panel { anchors.fill: parent; tone: student.dojoColor; border { width: 4; color: Theme.ivory } }
        Picture {
            id: portrait
            anchors { fill: parent; margins: 4 }
            fit: Picture.Cover
            radius: 14
            mirror: side.mirrored
        }
        LevelBadge { id: level; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } width: 58; belt: student.beltColor }
    }

    BasicPlayerDataPresenter {
        id: player
        x: side.edge(player, side.inset); y: 10
        width: vitals.width; height: 52
        avatar: avatar
        avatarFrame: avatarFrame
        playerName: playerName
        currentLeague: league

        Row {
            anchors.fill: parent
            layoutDirection: side.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 10
            Picture {
                id: avatar
                width: 50; height: 50; radius: 10
                fit: Picture.Cover
                Picture { id: avatarFrame; anchors { fill: parent; margins: -4 } }
            }
            Heading {
                id: playerName
                width: Math.min(implicitWidth, 440)
                height: 52
                size: 38
                capitals: false
                outlined: true
            }
            Picture { id: league; width: 50; height: 50 }
        }
    }

    FighterVitalsView {
        id: vitals
        x: side.edge(vitals, side.inset); y: 66
        width: side.width - side.inset
        mirrored: side.mirrored
        GodBoxElement { godboxID: side.mirrored ? [] : ["Fight.Health"] }
    }

    Slant {
        id: counts
        x: side.edge(counts, side.inset - 6); y: 160
        width: 412; height: 52
        lean: vitals.lean
        color: Theme.alpha(Theme.ink, 0.7)

        Row {
            anchors.centerIn: parent
            Row {
                id: deck
                width: 100
                spacing: 6
                Icon { name: "deck"; size: 36; anchors.verticalCenter: parent.verticalCenter }
                Heading { objectName: side.mirrored ? "opponentDeck" : "deck"; size: 34; text: side.deckCount }
            }
            Repeater {
                model: ["Punch", "Kick", "Grapple"]
                Item {
                    width: 90; height: deck.height
                    Picture { width: 38; height: parent.height; key: modelData + ".icon" }
                    Heading { x: 44; y: -2; size: 32; text: side.counters[index].text }
                    Rectangle {
                        x: 44
                        y: parent.height - 4
                        width: 34 * side.counters[index].fill
                        height: 4
                        color: Theme.gold
                    }
                }
            }
        }
    }

    PlayerBuffIndicatorsHandlerView { id: buffs; x: side.edge(buffs, 30); y: 208; mainPlayer: !side.mirrored }
}
