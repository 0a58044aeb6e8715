import QtQuick
import Vz

// The plate with the speaker's name and line. The name sits on the side of whoever speaks.
Panel {
    id: plate

    property alias nameLabel: name
    property alias lineLabel: line
    property alias hint: hint
    property bool speakerOnRight: false
    // Room kept free for a portrait that overlaps the plate.
    property real speakerInset: 0

    // Fades the line in anew.
    function announce() {
        lineIn.restart()
    }

    tone: "#20223A"
    radius: 26
    border { color: Theme.ivory; width: 3 }

    Slant {
        id: tag
        x: plate.speakerOnRight ? plate.width - width - 44 - plate.speakerInset : 44 + plate.speakerInset
        y: -height / 2
        width: name.width + 90
        height: 68
        color: Theme.gold
        Behavior on x { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic } }

        Heading { id: name; objectName: "speaker"; anchors.centerIn: parent; size: 42; color: Theme.ink }
    }
    BodyText {
        id: line
        objectName: "line"
        anchors {
            fill: parent
            topMargin: 40
            bottomMargin: 24
            leftMargin: 52 + (plate.speakerOnRight ? 0 : plate.speakerInset)
            rightMargin: 96 + (plate.speakerOnRight ? plate.speakerInset : 0)
        }
        NumberAnimation on opacity { id: lineIn; from: 0; to: 1; duration: Theme.ease }
    }
    Icon {
        id: hint
        anchors { right: parent.right; bottom: parent.bottom; margins: 26 }
        size: 52
        name: "right"
        tint: Theme.gold
        Accessible.name: Texts.get("Narrative.TapToContinue")

        SequentialAnimation on anchors.rightMargin {
            running: hint.visible && stage.drawn
            loops: Animation.Infinite
            NumberAnimation { from: 34; to: 20; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { from: 20; to: 34; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
