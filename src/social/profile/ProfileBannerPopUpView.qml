import QtQuick
import Vz

ProfileBannerPopUp {
    id: popUp

    // 0 while the banner is beyond the right edge, 1 while it covers the row.
    property real shown: 0

    clip: true
    animator: slide
    banner: view

    PlayerProfileBannerView { id: view; objectName: "banner"; x: (1 - popUp.shown) * width; width: parent.width; height: parent.height; visible: popUp.shown > 0 }
    Animator {
        id: slide

        AnimatorState { name: "ProfileBannerOff"; trigger: "Reset"; onEntered: popUp.shown = 0 }
        AnimatorState {
            name: "ProfileBannerIn"; trigger: "In"; length: 0.25; next: "ProfileBannerIdle"
            Track { target: popUp; property: "shown"; keys: [0, 0, 0.25, 1] }
        }
        AnimatorState { name: "ProfileBannerIdle" }
        AnimatorState {
            name: "ProfileBannerOut"; trigger: "Out"; length: 0.2; next: "ProfileBannerOff"
            Track { target: popUp; property: "shown"; keys: [0, 1, 0.2, 0] }
        }
    }
}
