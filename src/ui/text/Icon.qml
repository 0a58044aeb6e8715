import QtQuick
import Vz

// One of the white glyphs, by the end of its key: `Icon { name: "lock" }`.
Picture {
    property string name
    property real size: 56

    key: name ? "Icon." + name : ""
    tint: Theme.text
    width: size
    height: size
}
