import QtQuick
import Vz

VsScreenController {
    id: screen

    // Runs from 0 to 1 while the two sides rush in.
    property real arrival: 0

    anchors.fill: parent
    localSide: local
    remoteSide: remote
    onSetUp: faceOff.start()

    SequentialAnimation {
        id: faceOff

        ScriptAction { script: screen.PlayVSSFX() }
        NumberAnimation { target: screen; property: "arrival"; to: 1; duration: 450; easing.type: Easing.OutCubic }
        PropertyAction { target: versus; property: "visible"; value: true }
        NumberAnimation { target: versus; property: "scale"; from: 4; to: 1; duration: 180; easing.type: Easing.InQuad }
        ScriptAction { script: impact.fire() }
        NumberAnimation { target: versus; property: "scale"; to: 1.12; duration: 2400 }
        ScriptAction { script: screen.LoadChampionshipScene() }
    }

    Backdrop { place: "Arena"; dim: 0.55 }
    VsSideView { id: local; objectName: "localSide"; x: (screen.arrival - 1) * width; width: parent.width / 2; height: parent.height }
    VsSideView {
        id: remote
        objectName: "remoteSide"
        x: (2 - screen.arrival) * width
        width: parent.width / 2; height: parent.height
        opposite: true
    }
    Motes {}

    Item {
        id: versus
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        visible: false

        Rays { anchors.centerIn: parent; width: 620 }
        Heading { anchors.centerIn: parent; size: 240; rotation: -8; outlined: true; font.italic: true; textKey: "FightMenu.Versus" }
        Burst { id: impact; reach: 520 }
    }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 380; height: 270
        tone: Theme.panelDark
        opacity: screen.arrival

        Picture {
            anchors { fill: parent; margins: 8; bottomMargin: 62 }
            key: screen.stageID ? screen.stageID + ".Thumbnail" : ""
            fit: Picture.Cover
            radius: 12
        }
        Heading {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            horizontalAlignment: Text.AlignHCenter
            size: 34
            textKey: screen.stageID ? screen.stageID + ".Text" : ""
        }
    }
}
