import QtQuick
import Vz

TutorialCurtain {
    id: curtain
    shade: wash

    SpotlightShade {
        id: wash
        anchors.fill: parent
        color: "#a4080a14"
        opacity: curtain.dark ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 180 } }
    }
    Blocker { anchors.fill: parent; visible: curtain.blocking }
}
