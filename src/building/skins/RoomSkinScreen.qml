import QtQuick
import Vz

RoomSkinSelectionSceneController {
    id: screen

    contentScrollRect: list

    PopupFrame {
        panelWidth: Math.max(1100, Math.min(list.count * 424 + 96, screen.width - 110))
        panelHeight: 690
        titleKey: screen.reward ? "RoomSkin.Reward" : "RoomSkin.Choose"
        closable: !screen.reward
        onClosed: screen.Close()

        PoolingScrollRect {
            id: list
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Math.max(count, 1) * 424)
            height: 420
            vertical: false
            elementSize: Qt.size(424, 420)
            rowTemplate: Component {
                RoomSkinItem {
                    id: skin

                    readonly property bool selected: skinID === screen.currentSkinID

                    objectName: "skin." + skinID

                    Panel {
                        anchors { fill: parent; margins: 12 }
                        tone: Theme.panelDark
                        highlighted: skin.selected
                        scale: skin.down && !skin.locked ? 0.96 : 1

                        Behavior on scale { NumberAnimation { duration: Theme.quick } }

                        Picture {
                            id: picture
                            anchors { fill: parent; margins: 8; bottomMargin: 84 }
                            fit: Picture.Cover
                            radius: 12
                            key: skin.skinImage
                            tint: skin.locked ? "#62627A" : "white"
                        }
                        Icon { anchors.centerIn: picture; visible: skin.locked; name: "lock"; size: 96 }
                        ChosenMark { visible: skin.selected }
                        Heading {
                            anchors { fill: parent; margins: 14; topMargin: picture.height + 16 }
                            horizontalAlignment: Text.AlignHCenter
                            size: 38
                            color: skin.locked ? Theme.textDim : Theme.text
                            text: skin.skinName
                        }
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "apply"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 420
            interactable: screen.currentSkinID !== ""
            textKey: "RoomSkin.Apply"
            onTapped: screen.ApplySelection()
        }
    }
}
