import QtQuick
import Vz

ExpansionFloorController {
    id: site

    required property string style

    objectName: "expansion"
    x: worldPosition.x * world.metre
    y: -(worldPosition.y + 1.7) * world.metre
    scale: world.controlScale

    WorldNode {
        owner: site

        ShellPiece { piece: "Scaffolding"; style: site.style }
    }

    Item {
        visible: site.acceptArea

        Rays { anchors.centerIn: parent; width: 520 }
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
