import QtQuick
import QtQuick3D
import Vz

// For views of figures and painted meshes, whose colours are final and whose outlines need smooth edges.
SceneEnvironment {
    antialiasingMode: SceneEnvironment.MSAA
    antialiasingQuality: SceneEnvironment.High
    tonemapMode: SceneEnvironment.TonemapModeNone
}
