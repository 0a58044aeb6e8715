import QtQuick
import Vz

AdvertService {
    id: service

    // Above everything of the game's, its busy overlay included.
    Item {
        id: spot
        parent: stage
        anchors.fill: parent
        z: 500
        visible: service.showing

        Backdrop { place: "Market"; dim: 0.5 }
        Rays { anchors.centerIn: goods; width: 1000; tone: Theme.ember }
        Picture {
            id: goods
            anchors { centerIn: parent; verticalCenterOffset: -130 }
            width: 480; height: width
            key: "Goods.Energy2"
            scale: 1 + 0.05 * Math.sin(service.secondsLeft * 5)
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: goods.bottom; topMargin: Theme.gap }
            spacing: Theme.gap

            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 104; color: Theme.gold; outlined: true; textKey: "Advert.Headline" }
            BodyText { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.fontLarge; textKey: "Advert.Slogan" }
        }

        Chip { x: 36; y: 58; color: Theme.ivory; textKey: "Advert.Label" }
        Row {
            anchors { right: parent.right; top: parent.top; margins: 36 }
            spacing: Theme.gap

            Heading { height: Theme.touch; size: 36; outlined: true; textKey: service.rewarded ? "Advert.RewardIn" : "Advert.EndsIn" }
            Heading { height: Theme.touch; width: 50; size: 60; outlined: true; text: Math.ceil(service.secondsLeft) }
            IconButton { objectName: "closeAdvert"; icon: "close"; onTapped: service.CloseEarly() }
        }
    }
}
