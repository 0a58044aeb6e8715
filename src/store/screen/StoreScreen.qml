import QtQuick
import Vz

StoreSceneController {
    id: store

    // Shelves fill the height that the screen has, so that a taller screen shows no empty band under them.
    readonly property real shelfHeight: frame.body.height - tabs.height - Theme.gap
    readonly property var looks: ({
        Offer: { icon: "gift", picture: "Goods.Gift", tone: "#8C2F45" },
        Gacha: { icon: "cards", picture: "Pack.Gold", tone: "#24568C" },
        Currency: { icon: "star", picture: "Goods.Gems2", tone: "#54338A" },
        Students: { icon: "students", picture: "staff_image_medium_Zuri", tone: "#11655F" },
        Customization: { icon: "brush", picture: "CardBack.Lotus", tone: "#7A2B55" },
        VIP: { icon: "crown", picture: "Goods.Vip", tone: "#6E5416" },
    })
    readonly property color shelfTone: looks[currentCategory]?.tone ?? Theme.panelLight

    anchors.fill: parent
    opacity: shown ? 1 : 0
    enabled: ready
    featuredItem: featured
    seasonPassItem: seasonPass
    bigStoreItemTemplate: StoreItemView { height: store.shelfHeight; tone: store.shelfTone }
    smallStoreItemTemplate: StoreItemView { big: false; height: (store.shelfHeight - Theme.gap) / 2; tone: Qt.darker(store.shelfTone, 1.25) }
    onCurrentCategoryChanged: shelves.contentX = 0

    ScreenFrame {
        id: frame
        place: "Market"
        dim: 0.5
        titleKey: "Store.Title"
        onBack: store.Close()
        headerItems: CurrencyBarView { storeButtons: false }

        Row {
            id: tabs

            Repeater {
                model: ["Home"].concat(store.tabs)  // qmllint disable type

                TapArea {
                    objectName: "tab." + modelData
                    width: frame.body.width / (store.tabs.length + 1)
                    height: Theme.touch
                    Accessible.name: plate.text
                    onTapped: store.DisplayCategory(modelData)

                    TabPlate {
                        id: plate
                        chosen: store.currentCategory === modelData
                        icon: modelData === "Home" ? "store" : store.looks[modelData].icon
                        textKey: "Store.Tab." + modelData
                    }
                }
            }
        }

        Row {
            id: side
            spacing: Theme.gap
            anchors { top: tabs.bottom; topMargin: Theme.gap }

            StoreItemView { id: featured; width: 420; height: store.shelfHeight; tone: "#B8431F" }
            StoreItemView { id: seasonPass; width: 420; height: store.shelfHeight; tone: "#11655F" }
        }

        Item {
            anchors { left: side.right; leftMargin: side.width > 0 ? Theme.gap : 0; right: parent.right; top: side.top }
            height: store.shelfHeight

            Grid {
                id: home
                visible: store.currentCategory === "Home"
                columns: 3
                spacing: Theme.gap

                readonly property size cell: Qt.size((parent.width - 2 * spacing) / 3, (parent.height - spacing) / 2)

                Repeater {
                    model: Object.keys(store.looks).filter(name => name !== "VIP")

                    StoreStall {
                        objectName: "stall." + modelData
                        width: home.cell.width; height: home.cell.height
                        visible: store.tabs.includes(modelData)
                        look: store.looks[modelData]
                        textKey: "Store.Tab." + modelData
                        onTapped: store.DisplayCategory(modelData)
                    }
                }
                StoreStall {
                    objectName: "vipEntry"
                    width: home.cell.width; height: home.cell.height
                    visible: store.vipEnabled
                    look: store.looks.VIP
                    textKey: store.vipMember ? "VIP.Title" : "VIP.Entry"
                    onTapped: store.GoToSubscription()
                }
            }

            ScrollList {
                id: shelves
                anchors { fill: parent; bottomMargin: -Theme.gap; rightMargin: -Theme.gapLarge }
                visible: !home.visible
                contentWidth: sections.width + Theme.gapLarge

                Row {
                    id: sections

                    Repeater {
                        model: Object.keys(store.looks)

                        StoreSectionView {
                            required property string modelData

                            height: store.shelfHeight
                            room: shelves.width - Theme.gapLarge
                            visible: store.currentCategory === modelData
                            storeCategory: modelData
                        }
                    }
                }
            }
        }
    }
}
