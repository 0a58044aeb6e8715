import QtQuick
import Vz

PoolingScrollRectGridView {
    elementSize: Qt.size(340, 280)
    rowTemplate: Component { SimpleImageTextItemView {} }
}
