import QtQuick
import Vz

PlayerProfileCustomization {
    id: customization

    // The player's own face, which each frame is shown around.
    property string avatarKey

    // The profile opens on its overview, so the lists and their preview are made the first time that they show.
    ShownPart {
        anchors.fill: parent

        Item {
            id: looks

            // The grid on show, when it is one of tiles: they are made as large as lets them all show at once, and
            // the preview takes the room they leave.
            readonly property var tiles: cardBacks.visible ? cardBacks : stages.visible ? stages : frames.visible ? frames : null
            readonly property size room: Qt.size(width - 2 * Theme.gap, height - 230 - 3 * Theme.gap)

            // The largest tile of a designed size, up to 1.6 times it, that lets `count` of them show at once. Rows
            // that are all full come first, as long as they leave the tiles their designed size: three stages are not
            // two and one.
            function fitted(designed, count) {
                const gap = Theme.gapSmall
                let scale = 1
                let full = 0
                for (let columns = 1; columns <= count; ++columns) {
                    const rows = Math.ceil(count / columns)
                    const fits = Math.min((room.width - (columns - 1) * gap) / columns / designed.width,
                                          (room.height - rows * gap) / rows / designed.height)
                    scale = Math.max(scale, fits)
                    if (count % columns === 0) full = Math.max(full, fits)
                }
                scale = Math.min(full >= 1 ? full : scale, 1.6)
                return Qt.size(Math.floor(designed.width * scale), Math.floor(designed.height * scale))
            }
            // As many tiles to a row as keeps the rows even.
            function columnsOf(grid) {
                const most = Math.max(1, Math.floor((room.width + Theme.gapSmall) / (grid.elementSize.width + Theme.gapSmall)))
                return Math.max(1, Math.ceil(grid.count / Math.max(1, Math.ceil(grid.count / most))))
            }
            // A grid that needs no scrolling is only as large as its tiles, and sits in the middle of its panel.
            function widthOf(grid) {
                return Math.min(room.width, columnsOf(grid) * (grid.elementSize.width + Theme.gapSmall))
            }
            function heightOf(grid) {
                return Math.min(room.height, Math.ceil(grid.count / columnsOf(grid)) * (grid.elementSize.height + Theme.gapSmall))
            }

            Component.onCompleted: {
                customization.scrollContainers = [cardBacks, banners, quotes, stages, frames, trophies]
                customization.totalTrophiesAmount = total.label
                customization.preview = banner
            }

            PlayerProfileBannerView {
                id: banner
                objectName: "preview"
                width: parent.width
                height: tiles ? Math.max(230, Math.min(parent.height / 2, parent.height - 3 * Theme.gap - heightOf(tiles))) : 230
            }
            ListSurface {
                anchors { fill: parent; topMargin: banner.height + Theme.gap }

                Item {
                    anchors { fill: parent; margins: Theme.gap }

                    SimpleImageScrollRectGrid {
                        id: cardBacks
                        anchors.centerIn: parent
                        width: looks.widthOf(cardBacks); height: looks.heightOf(cardBacks)
                        visible: false
                        elementSize: looks.fitted(Qt.size(214, 290), count)
                    }
                    SimpleImageScrollRectGrid { id: banners; anchors.fill: parent; visible: false; elementSize: Qt.size(424, 158) }
                    SimpleTextScrollRect { id: quotes; anchors.fill: parent; visible: false }
                    SimpleImageTextScrollRectGrid {
                        id: stages
                        anchors.centerIn: parent
                        width: looks.widthOf(stages); height: looks.heightOf(stages)
                        visible: false
                        elementSize: looks.fitted(Qt.size(440, 330), count)
                    }
                    SimpleImageScrollRectGrid {
                        id: frames
                        anchors.centerIn: parent
                        width: looks.widthOf(frames); height: looks.heightOf(frames)
                        visible: false
                        elementSize: looks.fitted(Qt.size(214, 214), count)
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
    }
}
