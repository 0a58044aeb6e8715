import QtQuick
import Vz

DeckCardsHandler {
    id: deck

    property alias student: student

    container: list
    rowParent: rows
    deckCardItemTemplate: DeckCardItemView { width: rows.width }

    Sheet {
        anchors.fill: parent
        radius: Theme.radius
        tone: student.dojoColor

        GodBoxElement { godboxID: ["Deck.Cards"] }
    }
    StaffUIPresenter {
        id: student
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        height: 64
        staffName: name
        staffLevel: level.label

        LevelBadge { id: level; belt: student.beltColor }
        Heading { id: name; anchors { left: level.right; right: total.left; margins: 14; verticalCenter: level.verticalCenter } }
        Chip {
            id: total
            objectName: "deckTotal"
            anchors { right: parent.right; verticalCenter: level.verticalCenter }
            color: deck.canSave ? Theme.good : Theme.bad
            icon: "deck"
            text: deck.totalAmount
        }
    }
    Column {
        id: counters
        anchors { horizontalCenter: parent.horizontalCenter; top: student.bottom; topMargin: 6 }
        spacing: 4

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 36
            Heading { size: 30; color: Theme.textDim; text: Texts.get("DeckManagement.MoveCount", [deck.fightCardsAmount]) }
            Heading { size: 30; color: Theme.textDim; text: Texts.get("DeckManagement.WildCount", [deck.wildCardsAmount]) }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 44
            Repeater {
                model: 3
                Amount { size: 32; iconKey: "Class." + index; icon.tint: deck.classColors[index]; text: deck.colorAmounts[index] }
            }
        }
    }
    ScrollList {
        id: list
        objectName: "deckList"
        anchors { left: parent.left; right: parent.right; top: counters.bottom; bottom: save.top; margins: Theme.gapSmall }
        contentHeight: rows.height

        Column { id: rows; width: list.width - 14 }
    }
    PrimaryButton {
        id: save
        objectName: "saveDeck"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
        interactable: deck.canSave
        textKey: "DeckManagement.Save"
        onTapped: deck.Save()

        GodBoxElement { godboxID: ["Deck.Save"] }
    }
}
