import QtQuick
import Vz

PlayerProfileStats {
    id: stats
    fightsWon: won.number
    fightsLost: lost.number
    studentsUnlocked: students.number
    vantorChaptersCompleted: vantor.number
    sorelChaptersCompleted: sorel.number
    leagueReached: leagues.number
    fightsWonCaption: won.caption
    fightsLostCaption: lost.caption
    studentsUnlockedCaption: students.caption
    vantorChaptersCompletedCaption: vantor.caption
    sorelChaptersCompletedCaption: sorel.caption
    leagueReachedCaption: leagues.caption

    component Tile: Panel {
        property alias number: number
        property alias caption: caption
        property alias pictureKey: picture.key

        width: (parent.width - 2 * Theme.gapSmall) / 3
        height: (parent.height - Theme.gapSmall) / 2

        Picture { id: picture; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104 }
        Column {
            anchors { left: picture.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }

            Heading { id: number; size: 64 }
            BodyText { id: caption; width: parent.width; size: Theme.fontSmall; color: Theme.textDim }
        }
    }

    Grid {
        anchors.fill: parent
        columns: 3
        spacing: Theme.gapSmall

        Tile { id: won; objectName: "fightsWon"; pictureKey: "Punch.icon" }
        Tile { id: students; objectName: "studentsUnlocked"; pictureKey: "Icon.students" }
        Tile { id: vantor; objectName: "vantorChapters"; pictureKey: "VantorZel_icon_medium" }
        Tile { id: lost; objectName: "fightsLost"; pictureKey: "block.icon" }
        Tile { id: leagues; objectName: "leagueReached"; pictureKey: "Goods.Medal" }
        Tile { id: sorel; objectName: "sorelChapters"; pictureKey: "SorelDo_icon_medium" }
    }
}
