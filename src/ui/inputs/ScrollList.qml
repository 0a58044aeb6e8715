import QtQuick
import Vz

// A scroll view with a thin bar that shows where it is. Set its contentWidth or contentHeight.
ScrollView {
    id: view

    Rectangle {
        parent: view
        visible: view.contentHeight > view.height + 1
        x: view.width - width
        y: view.visibleArea.yPosition * view.height
        width: 8; height: view.visibleArea.heightRatio * view.height; radius: 4
        color: Theme.ivory
        opacity: view.moving ? 0.7 : 0.3
    }
    Rectangle {
        parent: view
        visible: view.contentWidth > view.width + 1
        x: view.visibleArea.xPosition * view.width
        y: view.height - height
        width: view.visibleArea.widthRatio * view.width; height: 8; radius: 4
        color: Theme.ivory
        opacity: view.moving ? 0.7 : 0.3
    }
}
