import QtQuick
import Vz

LeaderboardController {
    id: tab

    // The screen opens on another tab, so this one is made the first time that it shows.
    ShownPart {
        anchors.fill: parent

        Item {
            Component.onCompleted: tab.leaderboardScrollRect = rows

            RankingSidePanel {
                id: side
                pictureKey: "Goods.Medal"
                titleKey: "Leaderboard.Title"
                descriptionKey: "Leaderboard.Desc"

                // The player's own standing, from their row of the list.
                Panel {
                    objectName: "ownPlace"
                    width: parent.width; height: 250
                    visible: tab.ownPlace > 0
                    tone: Theme.panelLight
                    highlighted: true

                    Heading { x: 28; y: 22; size: 30; color: Theme.textDim; textKey: "Leaderboard.YourPlace" }
                    Heading {
                        objectName: "ownPlace.number"
                        x: 28; anchors.bottom: parent.bottom; anchors.bottomMargin: 24
                        size: 110
                        color: Theme.gold
                        text: "#" + tab.ownPlace
                    }
                    Column {
                        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                        spacing: 4

                        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; key: tab.ownLeagueIcon }
                        Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 30; textKey: tab.ownLeagueKey }
                        Amount { anchors.horizontalCenter: parent.horizontalCenter; iconKey: "Goods.Medal"; size: 40; text: Texts.number(tab.ownMedals) }
                    }
                }
            }
            ListSurface {
                anchors { fill: parent; leftMargin: side.width + Theme.gap }

                PoolingScrollRectView {
                    id: rows
                    anchors { fill: parent; margins: Theme.gap; leftMargin: 4; rightMargin: 4 }
                    elementSize: Qt.size(width - 2 * Theme.gap, 136)
                    rowTemplate: Component { LeaderboardItemView {} }
                }
                PlayerListNotice { list: tab }
            }
        }
    }
}
