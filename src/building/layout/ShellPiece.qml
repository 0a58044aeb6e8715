import QtQuick
import Vz

// A piece of a building's shell in its dojo's style.
PaintedModel {
    required property string piece
    required property string style

    mesh: "Shell." + piece + "." + style
}
