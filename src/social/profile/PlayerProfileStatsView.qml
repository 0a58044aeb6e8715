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

    component Tile: Panel {
        property alias number: number
        property alias pictureKey: picture.key
        property alias textKey: caption.textKey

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

        Tile { id: won; objectName: "fightsWon"; pictureKey: "Punch.icon"; textKey: "PlayerProfile.FightsWon" }
        Tile { id: students; pictureKey: "Goods.Xp"; textKey: "PlayerProfile.Students" }
        Tile { id: vantor; pictureKey: "VantorZel_icon_medium"; textKey: "PlayerProfile.VantorChapters" }
        Tile { id: lost; objectName: "fightsLost"; pictureKey: "block.icon"; textKey: "PlayerProfile.FightsLost" }
        Tile { id: leagues; objectName: "leagueReached"; pictureKey: "Goods.Medal"; textKey: "PlayerProfile.LeagueReached" }
        Tile { id: sorel; pictureKey: "SorelDo_icon_medium"; textKey: "PlayerProfile.SorelChapters" }
    }
}
