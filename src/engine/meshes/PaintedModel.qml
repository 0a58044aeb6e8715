import QtQuick
import QtQuick3D
import Vz

// A packaged mesh whose light is baked into its colours. It needs no light and is the cheapest thing to draw.
Model {
    id: model

    property string mesh
    property color tint: "white"
    // Blends by the vertices' opacity, or adds its colours to what is behind it.
    property bool translucent: false
    property bool glowing: false

    geometry: MeshGeometry { key: model.mesh }
    materials: CustomMaterial {
        property vector4d tint: Qt.vector4d(model.tint.r, model.tint.g, model.tint.b, model.tint.a)

        shadingMode: CustomMaterial.Unshaded
        vertexShader: Qt.resolvedUrl("painted.vert")
        fragmentShader: Qt.resolvedUrl("painted.frag")
        sourceBlend: model.translucent || model.glowing ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: model.glowing ? CustomMaterial.One : model.translucent ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    }
}
