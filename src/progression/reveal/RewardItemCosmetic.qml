import QtQuick
import Vz

RewardRevealItemImageName {
    id: reward

    // Ends the text key of the tag above it.
    required property string kind

    implicitWidth: 380
    implicitHeight: 480

    RewardTile { item: reward; tone: Theme.gem; kind: Texts.get("Reward.Kind." + reward.kind) }
}
