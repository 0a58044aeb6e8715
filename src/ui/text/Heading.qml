import QtQuick
import Vz

// One line in the display face, for titles, names and numbers. Given a width, it shrinks to fit.
Label {
    property int size: Theme.fontLarge
    property bool capitals: true
    // A dark edge, for text that lies on a picture.
    property bool outlined: false

    color: Theme.text
    font {
        family: Theme.headingFont
        pixelSize: size
        weight: Font.ExtraBold
        capitalization: capitals ? Font.AllUppercase : Font.MixedCase
    }
    topPadding: size * 0.18  // The face sits high in its line.
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(size, 20)
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
