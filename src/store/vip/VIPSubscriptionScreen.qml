import QtQuick
import Vz

VIPSubscriptionSceneController {
    id: screen

    anchors.fill: parent

    ScreenFrame {
        place: "Rooftops"
        titleKey: "VIP.Title"
        tone: "#6B3FA0"
        onBack: screen.Close()

        Motes {}
        Row {
            anchors.centerIn: parent
            height: 800
            spacing: Theme.gapLarge

            Panel {
                width: 1100; height: parent.height
                tone: "#4A2C73"
                highlighted: true

                Rays { anchors.centerIn: emblem; width: 520 }
                Picture { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 320; height: width; key: "Goods.Vip" }
                BodyText {
                    anchors { left: parent.left; right: parent.right; top: emblem.bottom; bottom: buy.top; margins: Theme.gapLarge }
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.description
                }
                PrimaryButton {
                    id: buy
                    objectName: "buyVip"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
                    visible: screen.onSale
                    textKey: "VIP.Entry"
                    price.text: screen.price
                    onTapped: screen.BuyVIP()
                }
                Chip {
                    objectName: "vipMember"
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: buy.verticalCenter }
                    visible: screen.member
                    color: Theme.gold
                    icon: "crown"
                    textKey: "VIP.Member"
                }
            }
            Panel {
                width: 560; height: parent.height

                Picture { anchors { fill: parent; margins: Theme.gapLarge; bottomMargin: 330 } key: screen.seasonPassImage; greyed: !screen.seasonRunning }
                BodyText {
                    anchors { left: parent.left; right: parent.right; bottom: pass.top; margins: Theme.gapLarge }
                    height: 150
                    visible: screen.seasonRunning
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textKey: "VIP.SeasonPassPitch"
                }
                SlantButton {
                    id: pass
                    objectName: "seasonPass"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
                    visible: screen.seasonRunning
                    tone: Theme.lagoon
                    textKey: "VIP.SeasonPass"
                    onTapped: screen.DisplaySeasonPass()
                }
                BodyText {
                    anchors { left: parent.left; right: parent.right; margins: Theme.gapLarge; verticalCenter: pass.verticalCenter }
                    visible: !screen.seasonRunning
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textDim
                    textKey: "VIP.ComingSoon"
                }
            }
        }
    }
}
