import QtQuick
import Vz

// The first scene. The loading screen opens over it, and both stay until Play. The toast wakes here, so that the
// consent screens can speak too, and stays for the whole run.
SplashLoader {
    ageVerification: ageGate
    splashPicture: picture

    AddressablesManager {}
    UIMessageHandlerView {}

    Item {
        id: picture
        anchors.fill: parent

        Backdrop { place: "Harbour"; dim: 0.3 }
        Picture { anchors.centerIn: parent; width: 1000; height: 480; key: "Logo" }
    }

    AgeVerificationView { id: ageGate; anchors.fill: parent }
    GDPRPopupHandlerView { anchors.fill: parent }
}
