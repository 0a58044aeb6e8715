import QtQuick
import Vz

// A season's screen. The manifest content/assets/progression.json dresses it for each season.
SeasonPassSceneView {
    id: view

    required property string place
    required property color tone

    anchors.fill: parent
    scrollRect: days
    daysContainer: row
    finalDay: finalReward
    dayTemplate: SeasonPassItem {
        id: seasonDay
        objectName: "day" + dayNumber
        width: special ? 260 : 224
        height: 380
        Accessible.role: Accessible.Button
        Accessible.name: dayText

        Loader {
            anchors.fill: parent
            active: seasonDay.dressed
            sourceComponent: Item {
                DayTile { day: seasonDay; tone: view.tone; claimable: current && view.bought; captionShift: view.bought ? 0 : -20 }
                Icon { x: parent.width - 48; y: 16; size: 34; visible: !view.bought; name: "lock"; tint: Theme.textDim }
            }
        }
    }

    ScreenFrame {
        titleKey: "SeasonPass.Title"
        place: view.place
        tone: view.tone
        dim: 0.5
        onBack: view.BackButton()
        headerItems: [
            CurrencyBarView { storeButtons: false },
            IconButton { objectName: "vip"; icon: "crown"; tone: Theme.gold; onTapped: view.GoToVIP() }
        ]

        Item {
            anchors { left: parent.left; right: finalReward.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }

            Column {
                width: parent.width
                spacing: Theme.gapSmall

                Heading { width: parent.width; size: 88; outlined: true; text: view.seasonName }
                Row {
                    spacing: Theme.gapSmall
                    Chip { color: view.tone; text: view.currentDayText }
                    Chip { objectName: "seasonDates"; icon: "calendar"; text: view.startingDate + " – " + view.endingDate }
                }
                BodyText { width: parent.width; text: view.finalRewardText }
            }
            // The days run out under the screen's left edge, not under the margin, so that none is cut mid-screen.
            ScrollList {
                id: days
                anchors {
                    left: parent.left; leftMargin: -Theme.gapLarge; right: parent.right
                    verticalCenter: parent.verticalCenter; verticalCenterOffset: 36
                }
                height: 440
                contentWidth: row.x + row.width

                Row { id: row; x: Theme.gapLarge; y: 6; spacing: 16 }
            }
            Panel {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 168
                tone: Theme.panelDark
                highlighted: view.dayTitle !== ""

                Picture { id: emblem; x: 20; y: 14; width: 140; height: 140; key: "Goods.Pass" }
                Column {
                    anchors { left: emblem.right; right: offer.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }

                    Heading { visible: view.dayTitle !== ""; color: Theme.accent; text: view.dayTitle }
                    BodyText {
                        width: parent.width
                        size: 30
                        text: view.dayTitle ? view.dayDescription : view.bought ? Texts.get("SeasonPass.Hint") : view.passInfo
                    }
                }
                Row {
                    id: offer
                    anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

                    PrimaryButton {
                        objectName: "buyPass"
                        visible: !view.bought && view.price !== ""
                        textKey: "SeasonPass.Buy"
                        price.text: view.price
                        onTapped: view.BuySeasonPass()
                    }
                    Chip { visible: view.bought; color: Theme.good; icon: "check"; textKey: "SeasonPass.Owned" }
                }
            }
        }
        SeasonPassItem {
            id: finalReward
            objectName: "finalDay"
            isFinal: true
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall }
            width: 460
            Accessible.role: Accessible.Button
            Accessible.name: Texts.get("SeasonPass.Final")

            DayTile {
                day: finalReward
                tone: view.tone
                caption: Texts.get("SeasonPass.Final")
                showsAmount: false
                claimable: current && view.bought && !finalReward.locked
            }
            Chip {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                visible: finalReward.locked
                icon: "lock"
                text: finalReward.dayText
            }
        }
    }
}
