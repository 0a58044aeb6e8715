/*
 * Shows the notice until the player continues, then runs the callback given to DisplayGDPR; the
 * two link methods leave it open.
 */
#include "store/consent/GDPRPopupHandler.h"

#include "platform/device/Device.h"
#include "store/settings/StoreSettings.h"
#include "tools/widgets/Links.h"

namespace store {

void GDPRPopupHandler::DisplayGDPR(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _showing = true;
    emit changed();
}

void GDPRPopupHandler::OnContinue() {
    _showing = false;
    emit changed();
    // Taken out before the call, so a second OnContinue runs nothing and the callback may display
    // the notice again.
    if (const auto onComplete = std::exchange(_onComplete, {})) {
        onComplete();
    }
}

void GDPRPopupHandler::ShowPrivacy() {
    tools::OpenLink(StoreSettings::Get().privacyURL);
}

void GDPRPopupHandler::ShowTOS() {
    tools::OpenLink(StoreSettings::Get().tosURL);
}

}  // namespace store
