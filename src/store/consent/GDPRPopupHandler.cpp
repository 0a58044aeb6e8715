#include "store/consent/GDPRPopupHandler.h"

#include "platform/device/Device.h"
#include "store/settings/StoreSettings.h"

namespace store {

void GDPRPopupHandler::DisplayGDPR(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _showing = true;
    emit changed();
}

void GDPRPopupHandler::OnContinue() {
    _showing = false;
    emit changed();
    if (const auto onComplete = std::exchange(_onComplete, {})) {
        onComplete();
    }
}

void GDPRPopupHandler::ShowPrivacy() {
    platform::Device::Instance().OpenUrl(StoreSettings::Get().privacyURL);
}

void GDPRPopupHandler::ShowTOS() {
    platform::Device::Instance().OpenUrl(StoreSettings::Get().tosURL);
}

}  // namespace store
