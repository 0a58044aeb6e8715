import QtQuick
import Vz

LocalNotifications {
    id: scheduler

    // Takes no touches, so it never gets in the way of a fight.
    Panel {
        parent: stage
        x: (stage.width - width) / 2
        y: scheduler.showing ? Theme.gap : -height
        z: 500
        width: 1000; height: 140
        visible: y > -height
        tone: Theme.ivory
        Behavior on y { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic } }

        Picture { x: Theme.gap; y: 20; width: 100; height: 100; key: scheduler.icon }
        Heading { x: 148; y: 16; size: 34; color: Theme.ink; text: scheduler.title }
        BodyText {
            objectName: "notificationBody"
            anchors { fill: parent; margins: Theme.gapSmall; leftMargin: 148; topMargin: 56 }
            size: Theme.fontSmall
            color: Theme.iron
            text: scheduler.body
        }
    }
}
