import QtQuick
import QtQuick.Shapes
import Vz

// A stroke along a step's curve.
Shape {
    id: line

    property alias points: polyline.path
    property alias color: stroke.strokeColor
    property alias thickness: stroke.strokeWidth

    anchors.fill: parent

    ShapePath {
        id: stroke
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathPolyline { id: polyline }
    }
}
