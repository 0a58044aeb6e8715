import QtQuick
import Vz

UIAvatarElement {
    id: choice
    width: 230; height: 230
    image: picture
    scale: down && interactable ? 0.95 : 1

    Panel { anchors.fill: parent; tone: choice.selected ? Theme.panelLight : Theme.panelDark; highlighted: choice.selected }
    Picture {
        id: picture
        anchors { fill: parent; margins: 6 }
        fit: Picture.Cover
        radius: 14
        opacity: choice.selected ? 1 : 0.8

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        visible: choice.isSocial
        icon: choice.interactable ? "link" : "lock"
        textKey: "Avatar.Social"
    }
    NewTag { x: 6; y: 10; visible: choice.isNew }
    ChosenMark { visible: choice.selected }
}
