import QtQuick
import Vz

HomeButton {
    id: deck
    name: "home.deck"
    highlightID: "Home.Deck"
    mainAccessScene: HomeScreenDojoButton.Deck

    HomeTile {
        place: "Study"
        tone: Theme.energy

        Repeater {
            model: ["Uppercut", "HipThrow", "Roundhouse"]

            Rectangle {
                x: parent.width * 0.55 - width / 2 + (index - 1) * 64
                y: (parent.height - height) / 2 - 22 + Math.abs(index - 1) * 6
                width: 160; height: 224; radius: 14
                antialiasing: true
                color: Theme.ivory
                rotation: (index - 1) * (15 + 2 * deck.sway)
                transformOrigin: Item.Bottom

                Picture { anchors { fill: parent; margins: 7 } key: "Card." + modelData; fit: Picture.Cover; radius: 9 }
            }
        }
    }
    Heading { x: 28; anchors { bottom: parent.bottom; bottomMargin: 18 } textKey: "Hud.Deck"; size: 58; outlined: true }
    DeckBadge {}
}
