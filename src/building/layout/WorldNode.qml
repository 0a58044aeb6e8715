import QtQuick
import QtQuick3D
import Vz

// Where a world object's models go.
Node {
    required property var owner

    parent: owner.world.space
    position: owner.worldPosition
}
