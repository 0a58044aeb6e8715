import QtQuick
import Vz

SelectDojoItem {
    id: card

    required property string dojo
    readonly property color tone: unlocked ? DojoTone.of(dojo) : Theme.line

    objectName: dojo
    width: 820
    height: 860
    selectButton: select

    Panel { anchors.fill: parent; radius: 28; tone: Theme.panelDark; border { color: card.tone; width: 6 } }
    Picture {
        id: picture
        x: 6; y: 6; width: parent.width - 12; height: 430
        fit: Picture.Cover
        radius: 23
        key: card.dojoImage
        greyed: !card.unlocked
    }
    Slant {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: picture.bottom }
        width: 560; height: 96
        color: card.tone

        Heading { anchors.centerIn: parent; size: 60; text: card.dojoTitle }
    }
    Heading {
        x: 40; y: 506; width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        text: card.chapterTitle
    }
    BodyText {
        x: 56; y: 570; width: parent.width - 112; height: 140
        horizontalAlignment: Text.AlignHCenter
        text: card.chapterDesc
    }
    PrimaryButton {
        id: select
        objectName: "enter"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 460
        icon: card.unlocked ? "dojo" : "lock"
        textKey: card.unlocked ? "SelectDojo.Enter" : "SelectDojo.Locked"
        onTapped: card.Select()

        GodBoxElement { godboxID: ["SelectDojo." + card.dojo] }
    }
}
