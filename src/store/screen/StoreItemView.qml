import QtQuick
import Vz

StoreItem {
    id: tile

    property bool big: true
    property color tone: Theme.panel

    width: big ? parent?.tileWidth ?? 400 : 340
    timeLeftLbl: timer

    Panel { anchors.fill: parent; tone: tile.tone; highlighted: tile.specialBorder || tile.confirming }

    Item {
        id: middle
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: buttons.top; margins: 6 }

        Item {
            anchors.fill: parent
            visible: !tile.showingInfo
            clip: true

            Picture { anchors.centerIn: picture; width: Math.min(parent.width, parent.height) * 1.3; height: width; key: "Fx.Glow"; tint: Qt.lighter(tile.tone, 2.2) }
            Picture {
                id: picture
                objectName: "picture"
                // The picture starts under the banner, such as a discount.
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: tag.visible ? tag.height : 0; bottomMargin: tile.big ? summary.height + Theme.gapSmall : (tile.previousPrice ? 42 : 0) }
                visible: tile.students.length === 0
                key: tile.image
                greyed: tile.locked
            }
            // A pack's students stand side by side, facing each other.
            Repeater {
                model: tile.students

                Picture {
                    objectName: "student"
                    x: picture.x + index * (picture.width - width)
                    y: picture.y
                    width: picture.width * 0.6; height: picture.height
                    fit: Picture.Cover
                    align: Qt.point(0.5, 1)
                    key: modelData
                    mirror: index > 0
                    greyed: tile.locked
                }
            }
            BodyText {
                id: summary
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
                height: tile.previousPrice ? 170 : 140
                bottomPadding: tile.previousPrice ? 40 : 0
                visible: tile.big
                horizontalAlignment: Text.AlignHCenter
                size: Theme.fontSmall
                text: tile.description
            }
        }
        ShownPart {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            visible: tile.showingInfo

            BodyText { horizontalAlignment: Text.AlignHCenter; size: Theme.fontSmall; text: tile.description }
        }
        Chip {
            x: 6; y: parent.height - height - (tile.big ? summary.height : 0)
            visible: tile.contents !== "" && !tile.showingInfo
            color: Theme.ink
            label.size: 36
            text: tile.contents
        }
    }

    // A small tile has no room for its description, so a tap turns it over.
    ShownPart {
        anchors { fill: middle; topMargin: -title.height }
        visible: !tile.big

        TapArea {
            objectName: "info." + tile.itemID
            onTapped: tile.ToggleInfo(!tile.showingInfo)

            Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 8 } size: 36; name: "info"; tint: Theme.textDim }
        }
    }

    Heading {
        id: title
        x: Theme.gap; y: 14
        width: parent.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        size: tile.big ? 44 : 34
        text: tile.name
    }
    Chip {
        id: tag
        objectName: "banner"
        anchors { left: middle.left; top: middle.top }
        height: 46
        visible: tile.banner !== "" && !tile.showingInfo
        color: Theme.alert
        text: tile.banner
    }
    Slant {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: -6 }
        width: oldPrice.width + 52; height: 48
        visible: tile.previousPrice !== "" && !tile.showingInfo && !tile.locked
        color: Theme.ink

        PreviousPrice { id: oldPrice; anchors.centerIn: parent; size: 34; text: tile.previousPrice }
    }
    Slant {
        anchors { right: middle.right; top: middle.top }
        width: 170; height: 46
        visible: tile.expires
        color: Theme.ink

        TimerLabel {
            id: timer
            anchors.fill: parent

            Heading { anchors.centerIn: parent; size: 30; capitals: false; color: Theme.gold }
        }
    }

    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: Theme.touch

        PrimaryButton {
            objectName: "buy." + tile.itemID
            anchors.fill: parent
            visible: !tile.confirming && !tile.locked
            price { iconKey: tile.currencyIcon; text: tile.price }
            Accessible.name: tile.price
            onTapped: tile.OnPressBuy()
        }
        ShownPart {
            anchors.fill: parent
            visible: tile.locked

            SecondaryButton {
                objectName: "locked." + tile.itemID
                interactable: false
                fontSize: 30
                icon: "clock"
                textKey: "Store.BackTomorrow"
            }
        }
        ShownPart {
            id: cancel
            visible: tile.confirming

            IconButton { objectName: "cancel." + tile.itemID; icon: "close"; onTapped: tile.OnPressCancel() }
        }
        ShownPart {
            anchors { fill: parent; leftMargin: cancel.width + 4 }
            visible: tile.confirming

            SlantButton {
                objectName: "confirm." + tile.itemID
                tone: Theme.good
                fontSize: 36
                textKey: "Store.Confirm"
                // The price stays in sight while the player confirms it.
                price { iconKey: tile.currencyIcon; text: tile.price }
                onTapped: tile.OnPressConfirm()
            }
        }
    }
}
