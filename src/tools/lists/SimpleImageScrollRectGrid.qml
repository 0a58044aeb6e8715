import QtQuick
import Vz

PoolingScrollRectGridView {
    elementSize: Qt.size(220, 220)
    rowTemplate: Component { SimpleImageItemView {} }
}
