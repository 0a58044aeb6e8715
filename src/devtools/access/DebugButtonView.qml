import QtQuick
import Vz

// Lies over every screen of a development build: five quick taps on the middle of the top edge.
DestroyOnProduction {
    DebugButton { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 60 }
}
