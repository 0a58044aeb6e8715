import QtQuick
import Vz

// The way into a dojo: its hall, its sensei, and how far its chapter has come.
HomeButton {
    id: dojo

    readonly property bool isSorelDo: mainAccessScene === HomeScreenDojoButton.SorelDo
    readonly property string dojoName: isSorelDo ? "SorelDo" : "VantorZel"
    readonly property color tone: locked ? Theme.line : DojoTone.of(dojoName)

    name: "dojo." + dojoName
    highlightID: "Home.Dojo." + dojoName

    HomeTile {
        place: dojo.isSorelDo ? "Lake" : "Foundry"
        tone: dojo.tone
        greyed: dojo.locked

        Picture {
            anchors { right: parent.right; rightMargin: -width * 0.14 }
            y: -10
            height: Math.min(Math.max(parent.height * 1.15, 400), 680); width: height * 0.75
            key: (dojo.isSorelDo ? "Orwin" : "Kestrel") + "NarrativeNeutral"
            mirror: true
            greyed: dojo.locked
            tint: dojo.locked ? "#777777" : "white"
        }
    }
    Picture { x: Theme.gap; y: Theme.gap; width: 104; height: 104; key: dojo.dojoName + "_icon_large"; greyed: dojo.locked }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 22 }
        spacing: 4

        Heading { textKey: "Dojo." + dojo.dojoName; size: 58; outlined: true }
        Row {
            visible: !dojo.locked
            spacing: Theme.gapSmall

            Icon { name: "missions"; size: 42 }
            ProgressTrack {
                objectName: "chapter." + dojo.dojoName
                width: dojo.width - 110; height: 42
                tone: dojo.tone
                value: dojo.missionsDone / Math.max(dojo.missionsTotal, 1)
                label.text: dojo.missionsDone + "/" + dojo.missionsTotal
            }
        }
        Row {
            objectName: "locked." + dojo.dojoName
            visible: dojo.locked
            spacing: Theme.gapSmall

            Icon { name: "lock"; size: 40; tint: Theme.gold }
            BodyText { height: 40; size: Theme.fontSmall; textKey: "Home.DojoLocked" }
        }
    }
}
