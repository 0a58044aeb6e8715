import QtQuick
import Vz

StudentSkinsInfo {
    id: panel

    skinsScrollRect: list

    PoolingScrollRect {
        id: list
        anchors.centerIn: parent
        width: Math.min(parent.width, Math.max(count, 1) * elementSize.width)
        height: elementSize.height
        vertical: false
        elementSize: Qt.size(370, 600)
        rowTemplate: Component {
            StudentSkinItem {
                id: skin
                objectName: itemId
                label: name
                image: figure

                Panel {
                    anchors { fill: parent; margins: 12 }
                    tone: skin.selected ? Theme.panelLight : Theme.panelDark
                    highlighted: skin.selected
                    scale: skin.down && !skin.locked ? 0.96 : 1

                    Behavior on scale { NumberAnimation { duration: Theme.quick } }

                    Picture { anchors.fill: figure; visible: skin.selected; key: "Fx.Glow"; tint: Theme.accent; opacity: 0.6 }
                    StudentPortrait { id: figure; anchors { fill: parent; margins: 6; bottomMargin: 84 } fit: Picture.Cover; ownStudent: panel.studentID }
                    Icon { anchors.centerIn: name; visible: skin.locked && !skin.comingSoon; name: "lock"; tint: Theme.textDim }
                    Heading {
                        id: name
                        anchors { fill: parent; margins: 14; topMargin: figure.height + 18 }
                        horizontalAlignment: Text.AlignHCenter
                        size: 38
                        visible: !skin.comingSoon
                    }
                    Heading {
                        anchors.fill: name
                        horizontalAlignment: Text.AlignHCenter
                        visible: skin.comingSoon
                        size: 38
                        color: Theme.textDim
                        textKey: "Title.ComingSoon"
                    }
                    ChosenMark { visible: skin.selected }
                }
            }
        }
    }
}
