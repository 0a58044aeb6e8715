import QtQuick
import Vz

RoomInfoUI {
    id: stats

    // Another level's stats: what differs from them is shown as a gain.
    property RoomInfoUI before: stats

    function colourOf(value, earlier) {
        return value === earlier ? Theme.text : Theme.good
    }

    implicitWidth: 520
    implicitHeight: lines.height

    Column {
        id: lines
        width: parent.width
        spacing: Theme.gapSmall

        StatLine {
            icon: "star"; textKey: "Room.Level"; value: stats.roomLevel
            valueColor: stats.colourOf(value, stats.before.roomLevel)
        }
        StatLine {
            icon: "students"; textKey: "Room.Capacity"; value: stats.studentsCapacity
            valueColor: stats.colourOf(value, stats.before.studentsCapacity)
        }
        StatLine {
            icon: "clock"; textKey: "Room.TimeBonus"; value: stats.productionTimeBonus
            valueColor: stats.colourOf(value, stats.before.productionTimeBonus)
        }
        StatLine {
            icon: "cards"; textKey: "Room.Storage"; value: stats.maxProductionCpacity
            valueColor: stats.colourOf(value, stats.before.maxProductionCpacity)
        }
    }
}
