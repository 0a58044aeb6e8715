import QtQuick
import Vz

// Coins, gems or energy. A larger amount shows a larger heap.
RewardRevealItem {
    id: reward

    // The stem of the heaps' pictures and of the name: "Coins", "Gems" or "Energy".
    required property string goods
    // The amounts from which the second and the third heap show.
    required property var heaps

    implicitWidth: 340
    implicitHeight: 480

    RewardTile {
        item: reward
        tone: ({ Coins: Theme.gold, Gems: Theme.gem, Energy: Theme.energy })[reward.goods]
        name: Texts.get("Reward.Kind." + reward.goods)
        pictureKey: reward.imageKey || "Goods." + reward.goods + (reward.quantity < reward.heaps[0] ? 1 : reward.quantity < reward.heaps[1] ? 2 : 3)
    }
}
