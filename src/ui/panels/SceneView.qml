import QtQuick
import QtQuick3D

// A View3D that fills its parent and is drawn at the window's own resolution, whatever the stage's scale.
View3D {
    // Below 1 it draws fewer pixels than it covers.
    property real resolution: 1
    readonly property real pixelsPerUnit: stage.scale * stage.quality * resolution

    // Where a point of the scene lies in the parent's coordinates.
    function project(scenePosition) {
        const mapped = mapFrom3DScene(scenePosition)
        return Qt.point(mapped.x / pixelsPerUnit, mapped.y / pixelsPerUnit)
    }

    width: parent ? Math.ceil(parent.width * pixelsPerUnit) : 0
    height: parent ? Math.ceil(parent.height * pixelsPerUnit) : 0
    scale: 1 / pixelsPerUnit
    transformOrigin: Item.TopLeft
}
