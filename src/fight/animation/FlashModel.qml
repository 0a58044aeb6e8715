import QtQuick
import QtQuick3D
import Vz

// Shows one of FighterController.flashes. Without one it is drawn with no size, so that its shader is ready for the
// first blow.
Model {
    id: model

    property var flash

    source: "#Rectangle"
    position: flash?.position ?? Qt.vector3d(0, 0, 0)
    materials: CustomMaterial {
        property real style: model.flash?.style ?? 0
        property real progress: model.flash?.progress ?? 0
        property real size: model.flash?.size ?? 0
        property real angle: (model.flash?.angle ?? 0) * Math.PI / 180
        property vector3d glow: model.flash ? Qt.vector3d(model.flash.color.r, model.flash.color.g, model.flash.color.b) : Qt.vector3d(0, 0, 0)

        shadingMode: CustomMaterial.Unshaded
        vertexShader: Qt.resolvedUrl("effect.vert")
        fragmentShader: Qt.resolvedUrl("effect.frag")
        cullMode: Material.NoCulling
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }
}
