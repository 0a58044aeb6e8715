import QtQuick
import Vz

// Big tiles side by side, then small ones two high. A few big tiles on their own share out the room they leave,
// up to a half as wide again, and stand in its middle.
StoreSection {
    id: section

    // The width that the shelf has on screen.
    property real room: 0

    width: Math.max(shelf.width, room)
    bigItemsSegment: bigTiles
    smallItemsSegment: smallTiles

    Row {
        id: shelf
        x: bigTiles.alone ? (section.width - width) / 2 : 0
        spacing: Theme.gap

        Row {
            id: bigTiles

            readonly property int count: visibleChildren.length
            readonly property bool alone: count > 0 && smallTiles.visibleChildren.length === 0
            // Bound to by each big tile.
            readonly property real tileWidth: alone ? Math.max(400, Math.min(600, (section.room - (count - 1) * spacing) / count)) : 400

            spacing: Theme.gap
        }
        Grid { id: smallTiles; rows: 2; flow: Grid.TopToBottom; spacing: Theme.gap }
    }
}
