import QtQuick
import Vz

AdsRoomController {
    id: room

    ui: view
    kind: nothing

    RoomSpecificControl { id: nothing }
    RoomUIHandlerView {
        id: view
        room: room

        Chip {
            objectName: "remaining"
            x: 8; y: 8; height: 56
            visible: !room.locked
            scale: view.controlScale
            transformOrigin: Item.TopLeft
            color: Theme.ink
            icon: "video"
            label.size: 36
            text: Texts.get("Room.Ads.Left", [room.remainingAds])
        }
        SlantButton {
            objectName: "watch"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -4 }
            width: 380
            visible: !room.locked
            interactable: !room.watching
            scale: view.controlScale
            tone: Theme.ivory
            textKey: "Room.Ads.Watch"
            price { iconKey: "Currency.HC"; text: "+" + room.payout }
            onTapped: room.WatchRoomAd()
        }
        Rectangle {
            objectName: "locked"
            anchors.fill: parent
            visible: room.locked
            color: Theme.alpha(Theme.ink, 0.72)

            Column {
                anchors.centerIn: parent
                scale: view.controlScale
                spacing: Theme.gapSmall

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 90 }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; textKey: "Room.Ads.Next"; size: 38 }
                ProgressTrack { width: 340; height: 54; tone: Theme.gem; fill.fillAmount: view.timerFill; label.text: view.timerText }
            }
        }
    }
}
