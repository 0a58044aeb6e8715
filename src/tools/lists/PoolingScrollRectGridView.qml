import QtQuick
import Vz

PoolingScrollRectGrid {
    id: view
    spacing: Theme.gapSmall

    ListScrollBar { list: view }
}
