import QtQuick
import Vz

PoolingScrollRectView {
    elementSize: Qt.size(0, 110)
    rowTemplate: Component { SimpleTextItemView {} }
}
