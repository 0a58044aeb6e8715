import QtQuick
import Vz

// A place in a ranking. The first three are gold, silver and bronze.
Item {
    id: badge

    // From 0.
    property int place
    readonly property var metals: [Theme.gold, "#CBD2E6", "#E0955A"]

    width: 130; height: 96

    Slant { anchors { fill: parent; margins: 10 } visible: badge.place < 3; color: badge.metals[badge.place] ?? "transparent" }
    Heading {
        anchors.fill: parent
        size: 52
        text: badge.place + 1
        color: badge.place < 3 ? Theme.ink : Theme.textDim
        horizontalAlignment: Text.AlignHCenter
    }
}
