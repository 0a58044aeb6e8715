import QtQuick
import Vz

PoolingScrollRectView {
    elementSize: Qt.size(0, 280)
    rowTemplate: Component { SimpleImageTextItemView {} }
}
