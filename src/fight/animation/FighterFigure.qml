import QtQuick
import QtQuick3D
import Vz

// A person about 1.75 m tall who stands on the origin and faces +z. It needs no light.
Node {
    id: figure

    property string fighter // "Fighter_{id}[_{skin}]"
    property alias clip: bonesPose.clip
    property alias phase: bonesPose.phase
    property alias running: bonesPose.running
    property color beltColor: "#f4f1de"
    property url beltMask
    property color rimColor: "#ffd9a8"
    // The outline's width in metres. Without one, a figure costs half as much to draw.
    property real ink: 0.007
    // Set it when an ancestor has a negative scale.
    property bool mirrored: false
    readonly property alias pose: bonesPose

    function channels(colour) {
        return Qt.vector3d(colour.r, colour.g, colour.b);
    }

    visible: fighter !== ""

    MeshGeometry { id: shape; key: figure.fighter }
    Texture {
        id: bonesTexture
        minFilter: Texture.Nearest
        magFilter: Texture.Nearest
        textureData: FigurePose { id: bonesPose; mesh: figure.fighter; running: figure.visible; shadow: shadow }
    }
    Texture { id: maskTexture; source: figure.beltMask; tilingModeVertical: Texture.ClampToEdge }

    Model {
        geometry: shape
        materials: FigureMaterial {
            bones.texture: bonesTexture
            beltMask.texture: beltMasked ? maskTexture : bonesTexture
            beltMasked: figure.beltMask.toString() === "" ? 0 : 1  // qmllint disable type
            beltColor: figure.channels(figure.beltColor)
            rimColor: figure.channels(figure.rimColor)
            face: bonesPose.face
            cullMode: figure.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
        }
    }
    Model {
        visible: figure.ink > 0
        geometry: shape
        materials: FigureMaterial {
            bones.texture: bonesTexture
            beltMask.texture: bonesTexture
            inkWidth: figure.ink
            cullMode: figure.mirrored ? Material.BackFaceCulling : Material.FrontFaceCulling
        }
    }
    // The pose keeps it under the hips.
    Node {
        id: shadow

        PaintedModel {
            mesh: "FighterShadow"
            translucent: true
            scale.x: figure.mirrored ? -1 : 1
        }
    }
}
