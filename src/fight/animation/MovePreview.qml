import QtQuick
import Vz

// A card's picture. When `live`, two fighters act the move out; keep that for one large card at a time.
Item {
    id: preview

    property string cardId
    property bool live: false
    // By how much an ancestor scales this item up.
    property real magnification: 1

    Picture {
        anchors.fill: parent
        key: preview.cardId && "Card." + preview.cardId
        fit: Picture.Cover
    }
    Loader {
        anchors.fill: parent
        active: preview.live && preview.visible && preview.cardId !== ""
        sourceComponent: AnimationHandlerView {
            readonly property string cardId: preview.cardId

            function rehearse() {
                Rehearse(cardId, "FightStage.SorelDo", "Fighter_Tobiah", "Fighter_Naveen");
            }

            muted: true
            resolution: preview.magnification
            onCardIdChanged: Qt.callLater(rehearse)
            Component.onCompleted: Qt.callLater(rehearse)
        }
    }
}
