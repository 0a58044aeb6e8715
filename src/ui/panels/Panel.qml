import QtQuick
import Vz

// An upright surface for rows, tiles and sections.
Rectangle {
    id: panel

    property color tone: Theme.panel
    // Marks the chosen or the most important one.
    property bool highlighted: false
    property color highlightColor: Theme.accent

    radius: Theme.radius
    border { color: highlighted ? highlightColor : Qt.lighter(tone, 1.45); width: highlighted ? 5 : 2 }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(panel.tone, 1.12) }
        GradientStop { position: 1; color: Qt.darker(panel.tone, 1.2) }
    }
}
