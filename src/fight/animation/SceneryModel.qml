import QtQuick
import QtQuick3D
import Vz

// A stage's mesh, whose flames, flags and crowd move by themselves.
Model {
    id: model

    property string mesh
    property real time
    property bool glowing: false

    visible: mesh !== ""
    geometry: MeshGeometry { key: model.mesh }
    materials: CustomMaterial {
        property real time: model.time

        shadingMode: CustomMaterial.Unshaded
        vertexShader: Qt.resolvedUrl("scenery.vert")
        fragmentShader: Qt.resolvedUrl("../../engine/meshes/painted.frag")
        sourceBlend: model.glowing ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: model.glowing ? CustomMaterial.One : CustomMaterial.NoBlend
    }
}
