import QtQuick
import Vz

DailyRankingController {
    id: tab
    dailyRankingItemTemplate: Component { DailyRankingItemView {} }

    // The screen opens on another tab, so this one is made the first time that it shows.
    ShownPart {
        anchors.fill: parent

        Item {
            Component.onCompleted: {
                tab.playerItemsContainer = rows
                tab.dailyRankingTimer = timer
            }

            RankingSidePanel {
                id: side
                pictureKey: "Goods.Star"
                titleKey: "DailyRanking.Title"
                descriptionKey: "DailyRanking.Desc"

                Slant {
                    width: parent.width; height: 130
                    opacity: timer.text === "" ? 0 : 1
                    color: Theme.ink

                    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 30; color: Theme.textDim; textKey: "DailyRanking.EndsIn" }
                    TimerLabelView { id: timer; objectName: "resetTimer"; anchors.horizontalCenter: parent.horizontalCenter; y: 52; size: 56; color: Theme.gold }
                }
            }
            ListSurface {
                anchors { fill: parent; leftMargin: side.width + Theme.gap }

                ScrollList {
                    anchors { fill: parent; margins: Theme.gap }
                    contentHeight: rows.height

                    Column { id: rows; width: parent.width - 16; spacing: Theme.gapSmall }
                }
                PlayerListNotice { list: tab; emptyIcon: "star"; emptyKey: "DailyRanking.Empty" }
            }
        }
    }
}
