import QtQuick
import Vz

RewardRevealItemAvatar {
    id: reward
    implicitWidth: 340
    implicitHeight: 480

    RewardTile { item: reward; tone: Theme.gem; kind: Texts.get("Reward.Kind.Avatar") }
}
