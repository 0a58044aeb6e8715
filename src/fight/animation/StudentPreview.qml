import QtQuick
import QtQuick3D
import Vz

// One student in live 3D, head to foot, on whatever is behind this item.
Item {
    property alias fighter: figure.fighter
    property alias motion: figure.clip
    property alias beltColor: figure.beltColor

    SceneView {
        environment: FigureEnvironment {}

        PerspectiveCamera {
            position: Qt.vector3d(0, 1.3, 5.2)
            eulerRotation.x: -4.1
            fieldOfView: 24
            clipNear: 0.5
            clipFar: 20
        }
        FighterFigure { id: figure; clip: "Idle.Springy.Performer"; eulerRotation.y: 40; ink: 0.005 }
    }
}
