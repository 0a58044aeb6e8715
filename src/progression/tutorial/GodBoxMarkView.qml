import QtQuick
import Vz

GodBoxMark {
    id: mark
    objectName: "tutorialMark"

    // The hand reaches from below. Near the bottom of the screen it touches higher up, by at most a third of the
    // element, so that it can still come from below and leave what is written above the element readable; nearer
    // still, it reaches from above.
    readonly property bool fromAbove: touchDepth - 30 - handY > height / 3
    // It touches the lower edge of a small element, and the middle of a tall one, whose caption is often low.
    readonly property real touchDepth: height > 400 ? 0.5 * height : height
    // The top of the hand from below, with room left for its bounce.
    readonly property real handY: Math.min(touchDepth - 30, parent.height - y - 180)

    standIn: button

    Rectangle {
        anchors { fill: parent; margins: -12 }
        visible: mark.element !== null && mark.element.highlightShown
        radius: 28
        color: "transparent"
        border { color: Theme.gold; width: 6 }

        SequentialAnimation on opacity {
            running: stage.drawn
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.45; duration: 550; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.45; to: 1; duration: 550; easing.type: Easing.InOutSine }
        }
    }
    Picture {
        property real reach: 0

        objectName: "tutorialPointer"
        x: mark.width - Math.min(mark.width / 2, 130) - width * (mark.fromAbove ? 0.63 : 0.37)
        y: mark.fromAbove ? -height + 30 - reach : mark.handY + reach
        width: 150; height: 150
        visible: mark.element !== null && mark.element.pointerShown
        rotation: mark.fromAbove ? 180 : 0
        key: "Fx.Pointer"

        SequentialAnimation on reach {
            running: stage.drawn
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 28; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: 28; to: 0; duration: 320; easing.type: Easing.InQuad }
        }
    }
    Button {
        id: button
        objectName: "tutorialTarget"
        anchors.fill: parent
        silent: true  // The button that it stands in for sounds.
        Accessible.role: Accessible.Button
        Accessible.name: objectName
    }
}
