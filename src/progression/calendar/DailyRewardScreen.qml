import QtQuick
import Vz

DailyRewardSceneController {
    daysContainer: row
    dayTemplate: DailyRewardItem {
        id: item
        objectName: "day" + dayNumber
        width: special ? 300 : 228
        height: special ? 480 : 420
        y: (row.height - height) / 2
        Accessible.role: Accessible.Button
        Accessible.name: dayText

        DayTile { day: item }
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }

    Backdrop { place: "Rooftops"; dim: 0.5 }
    Motes {}
    RevealTitle { id: title; label.textKey: "DailyLogin.Title" }
    ScrollList {
        id: days
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 600
        contentWidth: Math.max(width, row.width + 2 * Theme.gapLarge)

        Row { id: row; anchors.centerIn: parent; height: 480; spacing: Theme.gap }
    }
    Slant {
        anchors { horizontalCenter: parent.horizontalCenter; top: days.bottom; topMargin: Theme.gap }
        width: note.width + 120
        height: 88
        color: Theme.panelDark

        BodyText { id: note; anchors.centerIn: parent; textKey: "DailyLogin.Desc" }
    }
}
