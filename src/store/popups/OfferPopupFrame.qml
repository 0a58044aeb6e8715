import QtQuick
import Vz

// A pop-up that makes an offer: a picture, a few words, and two answers.
PopupFrame {
    id: frame

    property alias picture: picture.key
    property alias descriptionKey: description.textKey
    property alias declineButton: decline
    property alias acceptButton: accept

    panelWidth: 1200
    panelHeight: 620

    Rays { anchors.centerIn: picture; width: 460; tone: frame.tone }
    Picture { id: picture; x: Theme.gap; y: Theme.gapSmall; width: 310; height: width }
    BodyText {
        id: description
        anchors { left: picture.right; right: parent.right; top: picture.top; bottom: picture.bottom; leftMargin: 70 }
        size: 40
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gapLarge

        SecondaryButton { id: decline }
        PrimaryButton { id: accept }
    }
}
