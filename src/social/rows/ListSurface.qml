import QtQuick
import Vz

// The dark pane on which a list lies.
Rectangle {
    radius: Theme.radius + 6
    color: Theme.alpha(Theme.ink, 0.78)
    border { color: Theme.alpha(Theme.line, 0.6); width: 2 }
}
