import QtQuick
import Vz

// The look of one day, on the calendar and on the season pass.
Item {
    id: tile

    required property DailyRewardItemBase day
    // Today's reward can be taken now.
    property bool claimable: day.dayState === "Current"
    property string caption: day.dayText
    property bool showsAmount: true
    property color tone: Theme.ember
    // Moves the caption sideways, to make room for a mark beside it.
    property real captionShift: 0
    readonly property bool claimed: day.dayState === "Claimed"
    readonly property bool lost: day.dayState === "Lost"
    readonly property bool current: day.dayState === "Current"

    anchors.fill: parent
    scale: day.down ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    onClaimedChanged: {
        if (claimed && stamp.armed) {
            burst.active = true
            burst.item.fire()  // qmllint disable type
        }
    }

    Panel {
        anchors.fill: parent
        tone: tile.claimed || tile.lost ? Theme.panelDark : tile.day.special ? Qt.darker(tile.tone, 2.1) : tile.current ? "#5A4A6E" : "#383C62"
        highlighted: tile.current || tile.day.special
        highlightColor: tile.current ? Theme.accent : tile.tone
    }
    Picture {
        anchors.centerIn: picture
        width: parent.width * 1.1; height: width
        visible: tile.current || (tile.day.special && !tile.claimed)
        key: "Fx.Glow"
        tint: tile.current ? Theme.gold : tile.tone
        opacity: 0.7
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: tile.captionShift }
        y: 14
        size: 38
        color: tile.current ? Theme.accent : Theme.textDim
        text: tile.caption
    }
    Picture {
        id: picture
        anchors { fill: parent; margins: 18; topMargin: 70; bottomMargin: tile.claimable || tile.lost ? 116 : 84 }
        key: tile.day.pictureKey
        greyed: tile.lost
        opacity: tile.claimed || tile.lost ? 0.4 : 1

        SequentialAnimation on scale {
            running: tile.claimable && stage.drawn
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.09; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 6 }
        size: 52
        capitals: false
        visible: tile.showsAmount
        opacity: picture.opacity
        text: tile.day.amountText
    }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -8 }
        height: 64
        visible: tile.claimable || tile.lost
        color: tile.lost ? Theme.bad : Theme.accent
        textKey: tile.lost ? "SeasonPass.Lost" : "DailyLogin.Claim"
    }
    Rectangle {
        id: stamp

        property bool armed: false

        anchors.centerIn: picture
        width: 110; height: 110; radius: 55
        visible: tile.claimed
        scale: tile.claimed ? 1 : 2.5
        color: Theme.good
        Behavior on scale { enabled: stamp.armed; NumberAnimation { duration: 200; easing.type: Easing.InQuad } }

        Icon { anchors.centerIn: parent; size: 72; name: "check"; tint: Theme.ink }
    }
    // Made for the claim that fires it, since most days never show it.
    Loader {
        id: burst
        anchors.centerIn: picture
        active: false
        sourceComponent: Burst { reach: 240; count: 6 }
    }
    Connections {
        target: tile.day
        function onPressed() { stamp.armed = true }
    }
}
