import QtQuick
import Vz

MissionsSceneController {
    id: screen

    readonly property color tone: DojoTone.of(dojo)

    itemParent: rows
    itemTemplate: MissionItemView { width: rows.width }
    completeMissionBtn: complete
    closeBtn: frame.backButton
    comingSoonObj: comingSoon

    ScreenFrame {
        id: frame
        titleKey: "Missions.Title"
        place: screen.dojo === "SorelDo" ? "Lake" : "Foundry"
        tone: screen.tone
        dim: 0.55
        headerItems: CurrencyBarView { storeButtons: false }
        onBack: screen.OnBack()

        GodBoxElement { parent: frame.backButton; godboxID: ["Missions.Close"] }
        Panel {
            id: chapter
            width: 580
            height: parent.height
            tone: Theme.panelDark

            Picture {
                id: preview
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                height: parent.height - 540
                key: screen.dojo && "MissionThumbnail." + screen.dojo
                fit: Picture.Cover
                radius: 12
            }
            Picture {
                anchors { right: preview.right; bottom: preview.bottom; margins: 16 }
                width: 130; height: 130
                key: screen.dojo && screen.dojo + "_icon_medium"
            }
            Column {
                anchors { left: parent.left; right: parent.right; top: preview.bottom; margins: 32; topMargin: -26 }
                spacing: 18

                Chip { color: screen.tone; text: screen.chapterText }
                Heading { width: parent.width; size: 60; textKey: screen.titleKey }
                BodyText {
                    width: parent.width; size: 32; color: Theme.textDim; textKey: screen.flavorKey

                    GodBoxElement { keptInSight: true }
                }
            }
            ProgressTrack {
                objectName: "chapterProgress"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
                height: 56
                visible: screen.missionCount > 0 && !complete.visible
                tone: screen.tone
                fill.fillAmount: screen.metCount / Math.max(1, screen.missionCount)
                // The count is the whole chapter's, as on the dojo's button at home; missions that have no row yet
                // are said to be coming, so that the count agrees with the list.
                label.text: screen.hiddenCount > 0
                            ? Texts.get("Missions.ProgressWithHidden", [screen.metCount, screen.missionCount, screen.hiddenCount])
                            : Texts.get("Missions.Progress", [screen.metCount, screen.missionCount])
            }
            PrimaryButton {
                id: complete
                objectName: "completeChapter"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
                height: 120
                icon: "star"
                textKey: "Missions.Complete"
                onTapped: screen.Accept()

                GodBoxElement { godboxID: ["Missions.Complete"] }
                SequentialAnimation on scale {
                    running: complete.visible && stage.drawn
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.04; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
                }
            }
        }
        ScrollList {
            id: list
            objectName: "missionList"
            anchors { left: chapter.right; leftMargin: 32; right: parent.right; top: parent.top; bottom: parent.bottom }
            contentHeight: rows.height

            Column { id: rows; width: list.width - 20; spacing: 14 }
        }
        ShownPart {
            id: comingSoon
            anchors.centerIn: list
            width: 900
            height: 460
            visible: false

            Panel {
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "clock"; size: 120; tint: screen.tone }
                    Heading { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.fontTitle; textKey: "Missions.ComingSoon" }
                    BodyText { width: 760; horizontalAlignment: Text.AlignHCenter; color: Theme.textDim; textKey: "Missions.ComingSoon.Desc" }
                }
            }
        }
    }
}
