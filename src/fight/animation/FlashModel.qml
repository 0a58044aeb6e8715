import QtQuick
import QtQuick3D
import Vz

// Shows one of FighterController.flashes. A place without a flash is drawn with no size, so that its shader is ready
// for the first blow.
Model {
    id: model

    required property ShownFlash flash

    source: "#Rectangle"
    position: flash.position
    materials: CustomMaterial {
        property real style: model.flash.style
        property real progress: model.flash.progress
        property real size: model.flash.size
        property real angle: model.flash.angle * Math.PI / 180
        property vector3d glow: model.flash.glow

        shadingMode: CustomMaterial.Unshaded
        vertexShader: Qt.resolvedUrl("effect.vert")
        fragmentShader: Qt.resolvedUrl("effect.frag")
        cullMode: Material.NoCulling
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }
}
