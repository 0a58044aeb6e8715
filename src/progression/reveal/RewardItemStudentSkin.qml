import QtQuick
import Vz

RewardRevealItemStaffSkin {
    id: reward
    implicitWidth: 380
    implicitHeight: 480

    RewardTile { item: reward; tone: Theme.ember; belt: reward.belt }
}
