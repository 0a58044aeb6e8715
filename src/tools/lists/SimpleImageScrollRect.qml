import QtQuick
import Vz

PoolingScrollRectView {
    elementSize: Qt.size(0, 220)
    rowTemplate: Component { SimpleImageItemView {} }
}
