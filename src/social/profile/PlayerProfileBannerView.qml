import QtQuick
import Vz

// A banner of any width. Everything on it is measured by its height.
PlayerProfileBanner {
    id: view
    displayName: name
    cardBack: card
    banner: scene
    trophy: cup
    trophyContainer: honours
    trophyAmount: cups
    quote: words

    Picture { id: scene; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: Theme.alpha(Theme.ivory, 0.5); width: 2 }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0.85) }
            GradientStop { position: 0.7; color: "transparent" }
        }
    }
    Picture { id: card; x: 36; anchors.verticalCenter: parent.verticalCenter; height: view.height * 0.8; width: height * 5 / 7; rotation: -6 }
    Column {
        anchors { left: card.right; leftMargin: 36; right: honours.left; verticalCenter: parent.verticalCenter }

        Heading { id: name; width: parent.width; size: Math.min(68, view.height * 0.36); capitals: false; outlined: true }
        BodyText { id: words; width: parent.width; size: view.height > 160 ? 36 : 30; font.italic: true; style: Text.Outline; styleColor: Theme.ink }
    }
    Row {
        id: honours
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }

        Picture { id: cup; width: view.height * 0.8; height: width }
        Heading { id: cups; anchors.verticalCenter: parent.verticalCenter; size: 56; outlined: true }
    }
}
