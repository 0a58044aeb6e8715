import QtQuick
import Vz

// Running text. It wraps, and shrinks a little rather than leave a box that has a height.
Label {
    property int size: Theme.fontBody

    color: Theme.text
    font { family: Theme.textFont; pixelSize: size; weight: Font.Medium }
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.VerticalFit
    minimumPixelSize: Math.min(size, 24)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
