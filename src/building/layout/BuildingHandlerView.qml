import QtQuick
import Vz

BuildingHandler {
    id: building

    upgradeSlots: ["Ceiling", "Base", "BaseLaterals", "Separations", "SeparationsSides", "Logo"]
    floorHolder: shell
    roomsOrigin: Qt.vector3d(-7.5, 0, 0)
    expansionPrefab: Component { ExpansionFloorControllerView { style: building.style } }

    WorldNode {
        id: shell
        owner: building

        // Drawn last, so that the sky is not painted where the building hides it.
        ShellPiece { piece: "Environment"; style: building.style; depthBias: 200 }
    }
}
