import QtQuick
import Vz

ExpansionFloorController {
    id: site

    required property string style
    // The top floors lie above the screen, so their offer waits under the top bar until the player looks up.
    readonly property real ownY: -(worldPosition.y + (acceptArea ? 1.7 : 1)) * world.metre
    readonly property real highestY: world.canvasY(Theme.headerHeight + 16)
    readonly property bool pinned: acceptArea && world.canvasScale < 1 && ownY < highestY

    objectName: "expansion"
    x: worldPosition.x * world.metre
    y: pinned ? highestY : ownY
    scale: world.controlScale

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
