import QtQuick
import Vz

LeaderboardController {
    id: tab
    leaderboardScrollRect: rows

    RankingSidePanel { id: side; pictureKey: "Goods.Medal"; titleKey: "Leaderboard.Title"; descriptionKey: "Leaderboard.Desc" }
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
