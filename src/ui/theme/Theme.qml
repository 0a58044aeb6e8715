pragma Singleton
import QtQuick

// Every colour, font and measure that more than one screen uses.
QtObject {
    // Surfaces, from the back to the front.
    readonly property color ink: "#12131F"
    readonly property color panelDark: "#1B1D2E"
    readonly property color iron: "#2B2D42"
    readonly property color panel: iron
    readonly property color panelLight: "#3C405E"
    readonly property color line: "#5A6088"
    readonly property color scrim: "#C80A0B14"

    readonly property color ivory: "#F4F1DE"
    readonly property color text: ivory
    readonly property color textDim: "#B9BCD4"

    readonly property color ember: "#E4572E"
    readonly property color lagoon: "#17A398"
    readonly property color gold: "#FFC145"
    readonly property color gem: "#C77DFF"
    readonly property color energy: "#5CC8FF"
    readonly property color good: "#5FD068"
    readonly property color bad: "#FF5D6C"
    // Plates that carry ivory text: warnings, defeats and marks that ask for attention.
    readonly property color alert: "#D7263D"
    // The action that matters on a screen.
    readonly property color accent: gold

    readonly property string headingFont: "League Spartan"
    readonly property string textFont: "Inter"
    readonly property int fontSmall: 28
    readonly property int fontBody: 34
    readonly property int fontLarge: 46
    readonly property int fontTitle: 68
    readonly property int fontHuge: 120

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 48
    readonly property int radius: 18
    readonly property int touch: 96
    readonly property int headerHeight: 136
    // How far a slanted edge leans for each unit of height.
    readonly property real slant: 0.18

    readonly property int quick: 110
    readonly property int ease: 260

    function alpha(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }

    // The foot of a gradient: deeper and warmer, because a colour that is only darkened turns muddy.
    function shade(color) {
        return Qt.hsva((color.hsvHue + 0.988) % 1, Math.min(1, color.hsvSaturation * 1.15), color.hsvValue * 0.9, color.a)
    }

    // Ink or ivory, whichever reads better on `color`.
    function textOn(color) {
        return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.56 ? ink : ivory
    }
}
