import QtQuick
import Vz

// The students on offer: centred while they fit, and scrolling sideways when they do not.
ScrollList {
    id: shelf

    readonly property alias container: row
    property bool empty: false

    contentWidth: Math.max(width, row.width + 2 * Theme.gapSmall)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: row
        x: (shelf.contentWidth - width) / 2
        y: (shelf.height - height) / 2
        spacing: Theme.gap
    }
    ListNotice { visible: shelf.empty; icon: "students"; textKey: "Assign.Nobody" }
}
