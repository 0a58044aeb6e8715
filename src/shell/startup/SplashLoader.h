#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

Q_MOC_INCLUDE("store/consent/AgeVerification.h")

namespace store {
class AgeVerification;
}

namespace shell {

/// Takes the game from its launch to the Play button: the gates, the services, the backend and the saved game.
class SplashLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(store::AgeVerification* ageVerification MEMBER _ageVerification REQUIRED)
    /// Hidden once the loading screen covers it.
    Q_PROPERTY(QQuickItem* splashPicture MEMBER _splashPicture REQUIRED)

public:
    /// Raised once, when the saved game has loaded.
    static inline engine::Event<> OnBackendDataLoaded;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Launch();
    engine::Routine ObtainPermission();
    engine::Routine SendToSettings();
    void OnPermissionAccepted();

    engine::Routine StartGame();
    engine::Routine OpenLoadingScreen();
    engine::Routine LogIn();
    engine::Routine CheckVersion();
    engine::Routine LoadSavedGame();
    /// Ends when the player wants another try; the other answer quits.
    engine::Routine OfferRetry(std::string reasonKey);
    void QuitGameOnDisconnect();

    store::AgeVerification* _ageVerification = nullptr;
    QQuickItem* _splashPicture = nullptr;
    bool _waitingForUserPermission = false;
};

}  // namespace shell
