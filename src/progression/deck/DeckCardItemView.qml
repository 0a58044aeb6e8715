import QtQuick
import Vz

DeckCardItem {
    id: row
    objectName: "deck." + cardKey
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: cardName

    GodBoxElement { godboxID: row.cardKey ? ["Deck.SelectedCard." + row.cardKey] : []; force: true; pointAt: remove }
    Panel {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: 12
        tone: Theme.panelDark
        border.color: Qt.darker(row.tone, 1.35)
        scale: row.down ? 0.97 : 1

        Rectangle {
            width: 170; height: parent.height; radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: row.tone }
                GradientStop { position: 1; color: Qt.darker(Theme.shade(row.tone), 1.15) }
            }

            Picture { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34; key: "Class." + row.cardClass }
            Picture { anchors { fill: parent; margins: 4; leftMargin: 54 } key: row.movePicture; fit: Picture.Cover; align: Qt.point(0.5, 0.25); radius: 9 }
        }
        Picture { id: type; x: 148; anchors.verticalCenter: parent.verticalCenter; width: 54; height: 54; key: row.typeIcon }
        Heading {
            anchors { left: type.right; right: copies.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            size: 34
            text: row.cardName
        }
        Heading {
            id: copies
            anchors { right: remove.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
            size: 36
            capitals: false
            color: row.amount > 1 ? Theme.accent : Theme.textDim
            text: "x" + row.amount
        }
        Rectangle {
            id: remove
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 52; height: 52; radius: 26
            color: Theme.panelLight

            Icon { anchors.centerIn: parent; size: 32; name: "minus" }
        }
    }
}
