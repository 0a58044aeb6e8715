import QtQuick
import Vz

DeckManagerSceneController {
    id: screen
    tabsHolder: tabs
    cardCollection: collection
    studentSelector: students
    selectedStudent: deck.student
    deckCardsHandler: deck
    cardsInfo: info

    ScreenFrame {
        id: frame
        titleKey: "DeckManagement.Title"
        place: "Study"
        dim: 0.4
        headerItems: CurrencyBarView { storeButtons: false }
        onBack: screen.OnBack()

        GodBoxElement { parent: frame.backButton; godboxID: ["Deck.Back"] }
        StudentSelector {
            id: students
            width: 170
            height: parent.height
            contentScrollRect: strip

            PoolingScrollRect {
                id: strip
                objectName: "students"
                anchors.fill: parent
                elementSize: Qt.size(170, 212)
                spacing: 14
                rowTemplate: DeckStudentItem {}
            }
        }
        DeckCardGrid {
            id: collection
            anchors { left: students.right; right: deck.left; top: parent.top; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
            grid: cards
            colorFilters: [first, second, third]

            TabHolder {
                id: tabs

                Row {
                    DeckTab { objectName: "wildTab"; textKey: "DeckManagement.WildCards"; forWildCards: true; studentID: students.selectedStaffID }
                    DeckTab {
                        objectName: "movesTab"
                        textKey: "DeckManagement.Moves"
                        studentID: students.selectedStaffID

                        GodBoxElement { godboxID: ["Deck.Tab.Moves"] }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 6
                visible: !collection.showsWildCards

                ToggleGroup { id: colours }
                DeckColorFilter { id: first; collectionIndex: 0; group: colours; isOn: true; tone: deck.classColors[0]; studentID: students.selectedStaffID }
                DeckColorFilter { id: second; collectionIndex: 1; group: colours; tone: deck.classColors[1]; studentID: students.selectedStaffID }
                DeckColorFilter { id: third; collectionIndex: 2; group: colours; tone: deck.classColors[2]; studentID: students.selectedStaffID }
            }
            Panel {
                id: well
                anchors { fill: parent; topMargin: Theme.touch + 6; bottomMargin: 44 }
                tone: Theme.panelDark
                opacity: 0.92
            }
            PoolingScrollRectGridView {
                id: cards
                objectName: "cards"
                anchors { fill: well; margins: 4 }
                elementSize: Qt.size(220, 350)
                spacing: 22
                padding: 18
                rowTemplate: CardCollectionItemView {}
            }
            ListNotice { visible: cards.count === 0; icon: "cards"; textKey: "DeckManagement.NoCards" }
            BodyText {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                size: Theme.fontSmall
                textKey: "DeckManagement.Hint"
            }
        }
        DeckCardsHandlerView { id: deck; anchors.right: parent.right; width: 560; height: parent.height }
    }
    CardsInfoView { id: info; anchors.fill: parent }
}
