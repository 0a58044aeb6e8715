import QtQuick
import Vz

GodBoxMark {
    id: mark
    objectName: "tutorialMark"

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
        // The mark chooses the side from which the hand leaves the most to read; it bounces away from there.
        x: mark.hand.x + mark.handAway.x * reach
        y: mark.hand.y + mark.handAway.y * reach
        width: mark.hand.width; height: mark.hand.height
        visible: mark.element !== null && mark.element.pointerShown
        rotation: mark.handRotation
        key: "Fx.Pointer"

        SequentialAnimation on reach {  // qmllint disable property
            running: stage.drawn
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: mark.handReach; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: mark.handReach; to: 0; duration: 320; easing.type: Easing.InQuad }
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
