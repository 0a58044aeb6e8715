#include "platform/device/Permissions.h"
#include "platform/device/Preferences.h"
#include "shell/startup/SplashLoader.h"
#include "store/ads/AdManager.h"
#include "store/consent/AgeVerification.h"
#include "store/consent/GDPRPopupHandler.h"

namespace shell {
namespace {

using platform::Permissions;
using platform::PermissionState;

// Both stay with the device, like the permission: loading a new account clears the game's own preferences.
constexpr const char* FIRST_TIME_KEY = "firstTime";  // Set once the player has said never to ask again.
constexpr const char* FIRST_TIME_PERMISSIONS_ACCEPTED_KEY = "firstTimePermissionsAccepted";

bool IsFlagStored(const char* key) {
    return platform::Preferences::OfDevice().GetInt(key, -1) >= 0;
}

engine::Routine ShowPrivacyNotice() {
    const engine::Pending read;
    store::GDPRPopupHandler::Instance()->DisplayGDPR(read.Resolver(true));
    co_await read;
}

}  // namespace

/// Every refusal starts over at the age gate, which lets a stored birthday through at once.
engine::Routine SplashLoader::ObtainPermission() {
    for (;;) {
        const engine::Pending ofAge;
        _ageVerification->Display(ofAge.Resolver(true));
        co_await ofAge;

        if (Permissions::IsGranted()) co_return OnPermissionAccepted();
        if (Permissions::State() == PermissionState::NeverAsk && IsFlagStored(FIRST_TIME_KEY)) {
            co_await SendToSettings();
            continue;
        }

        co_await ShowPrivacyNotice();
        const engine::Pending<PermissionState> answer;
        Permissions::Request(this, answer.Resolver());
        if (co_await answer == PermissionState::NeverAsk) platform::Preferences::OfDevice().SetInt(FIRST_TIME_KEY, 0);
    }
}

engine::Routine SplashLoader::SendToSettings() {
    co_await ShowPrivacyNotice();
    _waitingForUserPermission = true;
    Permissions::OpenSettings();
    co_await engine::While([this] { return _waitingForUserPermission; });
}

void SplashLoader::OnApplicationPause(bool paused) {
    if (!paused) _waitingForUserPermission = false;
}

void SplashLoader::OnPermissionAccepted() {
    if (IsFlagStored(FIRST_TIME_PERMISSIONS_ACCEPTED_KEY)) return;
    store::AdManager::UpdateAdConsent(true);
    platform::Preferences::OfDevice().SetInt(FIRST_TIME_PERMISSIONS_ACCEPTED_KEY, 0);
}

}  // namespace shell
