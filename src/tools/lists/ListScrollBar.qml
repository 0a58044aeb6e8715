import QtQuick
import Vz

// The thin bar that shows where a list is.
Rectangle {
    required property PoolingScrollRect list
    readonly property real share: list.vertical ? list.visibleArea.heightRatio : list.visibleArea.widthRatio
    readonly property real position: list.vertical ? list.visibleArea.yPosition : list.visibleArea.xPosition
    readonly property real length: Math.max(40, share * (list.vertical ? list.height : list.width))

    parent: list
    visible: share > 0 && share < 0.99
    x: list.vertical ? list.width - width : Math.min(position * list.width, list.width - length)
    y: list.vertical ? Math.min(position * list.height, list.height - length) : list.height - height
    width: list.vertical ? 8 : length
    height: list.vertical ? length : 8
    radius: 4
    color: Theme.ivory
    opacity: list.moving ? 0.7 : 0.3
}
