import QtQuick
import Vz

ExpansionFloorController {
    id: site

    required property string style
    // The top floors lie above the screen, so their offer waits under the top bar until the player looks up.
    readonly property real ownY: -(worldPosition.y + (acceptArea ? 1.7 : 1)) * world.metre  // qmllint disable type
    readonly property real highestY: world.canvasY(Theme.headerHeight + 16)  // qmllint disable type
    readonly property bool pinned: acceptArea && world.canvasScale < 1 && ownY < highestY  // qmllint disable type

    objectName: "expansion"
    x: worldPosition.x * world.metre  // qmllint disable type
    y: pinned ? highestY : ownY
    scale: world.controlScale  // qmllint disable type

    WorldNode {
        owner: site

        ShellPiece { piece: "Scaffolding"; style: site.style }
    }

    Item {
        visible: site.acceptArea
        scale: site.pinned ? 0.75 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rays { anchors.centerIn: parent; width: 520; visible: !site.pinned }
        PrimaryButton {
            objectName: "offer"
            anchors.centerIn: parent
            height: 130
            fontSize: 56
            icon: "hammer"
            textKey: "Expansion.Offer"
            onTapped: site.OpenPopup()
        }
    }
    Panel {
        anchors.centerIn: parent
        width: 720; height: 200
        visible: site.timerArea
        tone: Theme.panelDark

        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 22; textKey: "Expansion.Running" }
        JobTimer {
            x: 40; y: 72; width: 660
            tone: "#2E9444"
            fill: site.timerFill
            text: site.timerText
            onRushed: site.Rush()
        }
    }
}
