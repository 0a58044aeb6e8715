import QtQuick
import Vz

CardsInfo {
    id: info

    anchors.fill: parent
    visible: false

    SceneFrame { coversScreen: true }
    Button { anchors.fill: parent; objectName: "cardInfoOutside"; silent: true; onTapped: info.HideCardInfo() }
    Rectangle { anchors.fill: parent; color: Theme.scrim }

    // Most screens that hold the overlay never show it, so its panel is made the first time that it shows.
    ShownPart {
        anchors.fill: parent

        Item {
            onVisibleChanged: if (visible) entrance.restart()
            Component.onCompleted: {
                info.face = face
                entrance.restart()
            }

            Sheet {
                id: panel
                anchors { centerIn: parent; horizontalCenterOffset: 90 }
                width: 1100; height: 540
                tone: face.wild ? face.effectColor : face.classColor

                NumberAnimation {
                    id: entrance
                    target: panel
                    property: "scale"
                    from: 0.85
                    to: 1
                    duration: Theme.ease
                    easing.type: Easing.OutBack
                }

                Rays { anchors.centerIn: face; width: 1000; tone: face.wild ? face.effectColor : face.classColor }
                CardUIPresenterView {
                    id: face
                    objectName: "cardInfoFace"
                    x: -190
                    width: 460
                    anchors.verticalCenter: parent.verticalCenter
                    rotation: -4
                    live: true
                }
                Heading { id: title; x: 340; y: 48; width: 660; size: Theme.fontTitle; color: Theme.gold; text: info.cardName }
                BodyText {
                    anchors { left: title.left; right: parent.right; top: title.bottom; bottom: parent.bottom; margins: 48; leftMargin: 0; topMargin: 20 }
                    size: 38
                    verticalAlignment: Text.AlignTop
                    text: info.description
                }
                IconButton {
                    objectName: "closeCardInfo"
                    anchors { right: parent.right; top: parent.top; margins: -28 }
                    icon: "close"
                    onTapped: info.HideCardInfo()
                }
            }
        }
    }
}
