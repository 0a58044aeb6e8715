import QtQuick
import QtQuick3D
import Vz

// One side of the stage: a fighter and its flashes. The second side is the first one's mirror image.
Node {
    id: mark

    property bool mirrored: false
    property color rimColor
    readonly property FighterController controller: FighterController { pose: figure.pose }

    scale.x: mirrored ? -1 : 1

    Node {
        x: -0.8
        eulerRotation.y: 90

        FighterFigure {
            id: figure
            fighter: mark.controller.fighter
            beltColor: mark.controller.beltColor
            beltMask: mark.controller.beltMask
            rimColor: mark.rimColor
            mirrored: mark.mirrored
        }
        Repeater3D {
            model: mark.controller.flashes  // qmllint disable type
            FlashModel {
                required property ShownFlash modelData
                flash: modelData
            }
        }
    }
}
