import QtQuick
import Vz

LoadingSceneController {
    id: screen
    loadingFill: bar
    loadingLabel: bar.label
    afterLoadingObject: playHolder
    loadingAnimator: animator

    Backdrop { place: "Harbour"; dim: 0.2 }
    Motes {}

    // The two schools face each other across the title, in the belts in which a player first meets them.
    StudentPortrait {
        anchors { right: parent.horizontalCenter; rightMargin: 330; bottom: parent.bottom }
        width: 690; height: 920
        key: "staff_image_large_Tobiah"
    }
    StudentPortrait {
        anchors { left: parent.horizontalCenter; leftMargin: 330; bottom: parent.bottom }
        width: 690; height: 920
        key: "staff_image_large_Ilse"
        mirror: true
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 480
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0.95) }
        }
    }

    Picture {
        id: logo
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 10 }
        width: 900; height: 440
        key: "Logo"
    }
    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: Theme.gapSmall }
        color: Theme.alpha(Theme.ink, 0.8)
        textKey: "StartUp.Motto"
    }

    ProgressTrack {
        id: bar
        objectName: "loadingBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: tips.top; bottomMargin: 60 }
        width: 900; height: 56
        tone: Qt.darker(Theme.ember, 1.15)
    }

    Item {
        id: playHolder
        anchors.centerIn: bar
        anchors.verticalCenterOffset: -20
        visible: false

        Picture { anchors.centerIn: parent; width: 900; height: 380; fit: Picture.Stretch; key: "Fx.Glow"; tint: Theme.gold; opacity: 0.5 }
        PrimaryButton {
            objectName: "play"
            anchors.centerIn: parent
            width: 480; height: 144
            fontSize: 72
            icon: "play"
            textKey: "Common.Play"
            onTapped: screen.Play()
        }
    }

    LoadingTipsHandler {
        id: tips
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        width: 1240; height: 128
        text: tipText
        supportImage: tipPicture

        TapArea {
            objectName: "tip"
            anchors.fill: parent
            onTapped: tips.NextTip()

            Slant { anchors.fill: parent; color: Theme.alpha(Theme.panelDark, 0.9); borderColor: Theme.line; borderWidth: 2 }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Picture { id: tipPicture; width: 96; height: 96 }
                BodyText { id: tipText; width: Math.min(implicitWidth, 1000); height: 96 }
            }
        }
    }

    Animator {
        id: animator

        AnimatorState { name: "Loading" }
        AnimatorState {
            name: "Finished"; trigger: "Finished"; length: 0.35

            Track { target: bar; property: "opacity"; keys: [0, 1, 0.15, 0] }
            Track { target: playHolder; property: "scale"; keys: [0, 0.5, 0.35, 1]; easing: Easing.OutBack }
        }
    }
}
