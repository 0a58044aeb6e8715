import QtQuick
import Vz

// A slanted bar with an optional text on it. Drive it as a Slider, or through `fill.fillAmount`.
Slider {
    id: track

    property alias fill: amount
    property alias label: caption
    property color tone: Theme.accent
    // Read apart from the fill, which moves in many frames: reading the text makes a new string each time.
    readonly property bool captioned: caption.text !== ""

    implicitWidth: 480
    implicitHeight: 44
    onChanged: amount.fillAmount = normalizedValue
    Accessible.role: Accessible.ProgressBar
    Accessible.name: caption.text || objectName

    // Only holds the amount: the plate below shows it.
    Picture { id: amount; visible: false; fillAmount: 0; tint: track.tone }
    Slant { anchors.fill: parent; color: Theme.ink; radius: 6; borderColor: Theme.line; borderWidth: 2 }
    Slant {
        objectName: "filled"
        x: 4; y: 4
        width: Theme.slant * height + (track.width - 8 - Theme.slant * height) * amount.fillAmount
        height: track.height - 8
        visible: amount.fillAmount > 0
        color: amount.tint
        bottomColor: Theme.shade(Theme.shade(color))
        radius: 4
    }
    // Keeps the text readable over a bright fill.
    Slant {
        anchors.centerIn: parent
        width: caption.width + 32; height: Math.min(track.height - 12, caption.size + 4)
        visible: track.captioned && amount.fillAmount > 0
        color: Theme.alpha(Theme.ink, 0.6)
        radius: 4
    }
    Heading {
        id: caption
        anchors.centerIn: parent
        size: Math.max(Theme.fontSmall, track.height * 0.66)
        capitals: false
        outlined: true
    }
}
