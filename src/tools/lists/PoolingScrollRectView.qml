import QtQuick
import Vz

PoolingScrollRect {
    id: view
    spacing: Theme.gapSmall

    ListScrollBar { list: view }
}
