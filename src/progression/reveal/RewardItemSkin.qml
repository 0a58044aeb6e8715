import QtQuick
import Vz

RewardRevealItemRoomSkin {
    id: reward
    implicitWidth: 440
    implicitHeight: 480

    RewardTile { item: reward; tone: Theme.lagoon; kind: Texts.get("Reward.Kind.Skin") }
}
