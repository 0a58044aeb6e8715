import QtQuick
import QtQuick3D
import Vz

// For views of figures and painted meshes, whose colours are final. Smooth edges double the cost of a frame on a CPU
// rasteriser, so a device that falls behind goes without.
SceneEnvironment {
    readonly property FrameBudget budget: FrameBudget {}

    antialiasingMode: budget.strained ? SceneEnvironment.NoAA : SceneEnvironment.MSAA
    antialiasingQuality: SceneEnvironment.High
    tonemapMode: SceneEnvironment.TonemapModeNone
}
