import QtQuick
import Vz

PoolingScrollRectGridView {
    elementSize: Qt.size(480, 140)
    rowTemplate: Component { SimpleTextItemView {} }
}
