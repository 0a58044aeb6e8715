import QtQuick
import QtQuick3D
import Vz

// Draws a figure in a FigurePose: its surface or, with an ink width in metres, its outline.
CustomMaterial {
    property TextureInput bones: TextureInput {}
    property TextureInput beltMask: TextureInput {}
    property real beltMasked
    property vector3d beltColor
    property vector3d rimColor
    property real face
    property real inkWidth

    shadingMode: CustomMaterial.Unshaded
    vertexShader: Qt.resolvedUrl("figure.vert")
    fragmentShader: Qt.resolvedUrl(inkWidth > 0 ? "outline.frag" : "figure.frag")
}
