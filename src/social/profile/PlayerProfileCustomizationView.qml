import QtQuick
import Vz

PlayerProfileCustomization {
    id: customization

    // The player's own face, which each frame is shown around.
    property string avatarKey

    scrollContainers: [cardBacks, banners, quotes, stages, frames, trophies]
    totalTrophiesAmount: total.label
    preview: banner

    PlayerProfileBannerView { id: banner; objectName: "preview"; width: parent.width; height: 230 }
    ListSurface {
        anchors { fill: parent; topMargin: banner.height + Theme.gap }

        Item {
            anchors { fill: parent; margins: Theme.gap }

            SimpleImageScrollRectGrid { id: cardBacks; anchors.fill: parent; visible: false; elementSize: Qt.size(214, 290) }
            SimpleImageScrollRectGrid { id: banners; anchors.fill: parent; visible: false; elementSize: Qt.size(424, 158) }
            SimpleTextScrollRect { id: quotes; anchors.fill: parent; visible: false }
            SimpleImageTextScrollRectGrid { id: stages; anchors.fill: parent; visible: false; elementSize: Qt.size(440, 330) }
            SimpleImageScrollRectGrid {
                id: frames
                anchors.fill: parent
                visible: false
                elementSize: Qt.size(214, 214)
                rowTemplate: Component {
                    SimpleImageItem {
                        id: view
                        objectName: "item." + itemId
                        image: face.frame

                        SimpleItemFrame {
                            item: view

                            AvatarView {
                                id: face
                                anchors.fill: parent
                                picture { key: customization.avatarKey; greyed: view.locked }
                                frame.greyed: view.locked
                            }
                        }
                    }
                }
            }
            SimpleImageScrollRectGrid { id: trophies; anchors { fill: parent; bottomMargin: 70 } visible: false; elementSize: Qt.size(260, 260) }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                visible: trophies.visible
                spacing: Theme.gap

                Heading { anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.textDim; textKey: "PlayerProfile.TrophiesWon" }
                Amount { id: total; iconKey: "Icon.trophy"; icon.tint: Theme.gold }
            }
            ListNotice { visible: trophies.visible && trophies.count === 0; icon: "trophy"; textKey: "PlayerProfile.NoTrophies" }
        }
    }
}
