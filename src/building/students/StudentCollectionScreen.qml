import QtQuick
import Vz

StudentCollectionSceneController {
    id: screen

    contentScrollRect: grid
    dojoFilters: dojos
    cardTypeFilters: moves

    ScreenFrame {
        id: frame
        place: "Rooftops"
        dim: 0.45
        titleKey: "StudentCollection.Title"
        onBack: screen.Close()

        GodBoxElement { parent: frame.backButton; godboxID: ["Students.Back"] }

        headerItems: [
            Row {
                id: dojos

                ToggleGroup { id: dojoGroup; allowSwitchOff: true }
                FilterChip { objectName: "filter.VantorZel"; group: dojoGroup; collectionIndex: 1; picture: "VantorZel_icon_medium"; textKey: "Dojo.VantorZel" }
                FilterChip { objectName: "filter.SorelDo"; group: dojoGroup; collectionIndex: 2; picture: "SorelDo_icon_medium"; textKey: "Dojo.SorelDo" }
            },
            Row {
                id: moves

                ToggleGroup { id: moveGroup; allowSwitchOff: true }
                FilterChip { objectName: "filter.Punch"; group: moveGroup; collectionIndex: 0; picture: "Punch.icon" }
                FilterChip { objectName: "filter.Kick"; group: moveGroup; collectionIndex: 1; picture: "Kick.icon" }
                FilterChip { objectName: "filter.Grapple"; group: moveGroup; collectionIndex: 2; picture: "Grapple.icon" }
            }
        ]

        PoolingScrollRectGrid {
            id: grid
            anchors { fill: parent; bottomMargin: -30 }
            elementSize: Qt.size(276, 420)
            spacing: 20
            padding: 14
            rowTemplate: Component { StaffItemView {} }
        }
        ListNotice { visible: grid.count === 0; icon: "filter"; textKey: "StudentCollection.Nobody" }
    }

    component FilterChip: CollectionFilter {
        id: chip

        property alias picture: picture.key
        property alias textKey: caption.textKey

        width: content.width + 72
        height: Theme.touch

        Slant {
            anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
            color: chip.isOn ? Theme.accent : Theme.panelDark
            borderColor: chip.isOn ? Theme.ivory : Theme.line
            borderWidth: 2
            scale: chip.down ? 0.95 : 1

            Row {
                id: content
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Picture { id: picture; width: 64; height: 64 }
                Heading {
                    id: caption
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    size: 36
                    color: chip.isOn ? Theme.ink : Theme.text
                }
            }
        }
    }
}
