import QtQuick
import Vz

CompensationSceneController {
    id: screen
    slotCount: 4

    Backdrop { place: "Rooftops"; dim: 0.5 }
    Motes {}

    Item {
        anchors.centerIn: parent
        width: 1760; height: parent.height
        opacity: screen.processing ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: Theme.ease } }

        Item {
            width: 720; height: parent.height

            Rays { anchors.centerIn: parent; width: 1000; visible: screen.hasStudent || screen.pictureKey === "" }
            Picture {
                anchors.fill: parent
                visible: screen.pictureKey !== ""
                key: screen.pictureKey
                align: Qt.point(0.5, screen.hasStudent ? 1 : 0.5)  // A portrait ends at the knees.
            }
            Picture { anchors.centerIn: parent; width: 520; height: 520; visible: screen.pictureKey === ""; key: "Goods.Gift" }
        }

        Panel {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 1000; height: screen.rewards.length > 0 ? 800 : 540
            radius: 28

            Slant {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 860; height: 116
                color: Theme.ember

                Heading { anchors.centerIn: parent; width: Math.min(implicitWidth, 760); size: Theme.fontTitle; text: screen.title }
            }
            Column {
                anchors { fill: parent; margins: Theme.gapLarge; topMargin: 96 }
                spacing: Theme.gap

                Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; text: screen.descTitle }
                BodyText { width: parent.width; height: 150; horizontalAlignment: Text.AlignHCenter; text: screen.desc }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Repeater {
                        model: screen.rewards

                        Panel {
                            objectName: "reward"
                            width: 204; height: 236
                            tone: Theme.panelDark

                            Picture { x: 27; y: 16; width: 150; height: 150; key: modelData.icon }
                            Heading {
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
                                horizontalAlignment: Text.AlignHCenter
                                capitals: false
                                text: modelData.amount
                            }
                        }
                    }
                }
            }
            PrimaryButton {
                objectName: "claim"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                width: 440
                textKey: "Common.Claim"
                onTapped: screen.Claim()
            }
        }
    }
}
