import QtQuick
import Vz

DeckCardItem {
    id: row
    objectName: "deck." + cardKey
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: cardName

    GodBoxElement { godboxID: row.cardKey ? ["Deck.SelectedCard." + row.cardKey] : []; force: true }
    Panel {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: 12
        tone: Qt.tint(Theme.panel, Theme.alpha(row.tone, 0.28))
        scale: row.down ? 0.97 : 1

        Rectangle {
            id: swatch
            width: 64; height: parent.height; radius: 12
            color: row.tone

            Picture { anchors.centerIn: parent; width: 38; height: 38; key: "Class." + row.cardClass; tint: Theme.textOn(row.tone) }
        }
        Picture { id: type; x: 76; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; key: row.typeIcon }
        Heading {
            anchors { left: type.right; right: copies.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            size: 34
            text: row.cardName
        }
        Heading {
            id: copies
            anchors { right: remove.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
            size: 40
            capitals: false
            color: Theme.accent
            text: "x" + row.amount
        }
        Rectangle {
            id: remove
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 56; height: 56; radius: 28
            color: Theme.ink

            Icon { anchors.centerIn: parent; size: 32; name: "minus" }
        }
    }
}
