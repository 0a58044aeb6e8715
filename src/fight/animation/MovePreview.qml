import QtQuick
import Vz

// A card's picture. When `live`, two fighters act the move out; keep that for one large card at a time.
Item {
    id: preview

    property string cardId
    property bool live: false
    // Who acts the move out, and where.
    property string performer: "Fighter_Tobiah"
    property string scenery: "FightStage.SorelDo"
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
            readonly property string performer: preview.performer
            readonly property string partner: performer.startsWith("Fighter_Naveen") ? "Fighter_Tobiah" : "Fighter_Naveen"

            function rehearse() {
                Rehearse(cardId, preview.scenery, performer, partner);
            }

            muted: true
            resolution: preview.magnification
            onCardIdChanged: Qt.callLater(rehearse)  // qmllint disable type
            onPerformerChanged: Qt.callLater(rehearse)  // qmllint disable type
            Component.onCompleted: Qt.callLater(rehearse)  // qmllint disable type
        }
    }
}
