import QtQuick
import Vz

// Big tiles side by side, then small ones two high.
StoreSection {
    id: section

    width: shelf.width
    bigItemsSegment: bigTiles
    smallItemsSegment: smallTiles

    Row {
        id: shelf
        spacing: Theme.gap

        Row { id: bigTiles; spacing: Theme.gap }
        Grid { id: smallTiles; rows: 2; flow: Grid.TopToBottom; spacing: Theme.gap }
    }
}
