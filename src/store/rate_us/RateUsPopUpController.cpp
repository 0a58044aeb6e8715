/*
 * Runs the rating pop-up from the first tap to its closing. A star starts the Rate routine, while
 * closing puts the question off; both go through `_executed`, so the first one wins.
 */
#include "store/rate_us/RateUsPopUpController.h"

#include <QUrl>

#include "platform/device/Device.h"
#include "player/account/PlayerProfile.h"
#include "store/rate_us/RateUsManager.h"
#include "store/settings/StoreSettings.h"
#include "tools/widgets/Links.h"

namespace store {
namespace {

std::string FeedbackAddress(int stars) {
    const QString subject = QStringLiteral("I rate Vantor Zel with %1 stars, because").arg(stars);
    // Spaces and the comma in the subject must be percent-encoded to be valid in the link.
    return fmt::format("mailto:{}?subject={}", StoreSettings::Get().contactEmail,
                       QUrl::toPercentEncoding(subject).toStdString());
}

std::string StorePageAddress() {
    return fmt::format("{}/store/apps/details?id={}", StoreSettings::Get().storeSite,
                       platform::Device::ApplicationIdentifier());
}

}  // namespace

void RateUsPopUpController::OnStarSelected(int stars) {
    if (!std::exchange(_executed, true)) {
        StartCoroutine(Rate(stars));
    }
}

engine::Routine RateUsPopUpController::Rate(int stars) {
    // With the default timing, 3 stars light up over 0.3 seconds, and the link opens a second
    // later.
    while (_litStars < stars) {
        ++_litStars;
        emit changed();
        co_await engine::Seconds(_timeBetweenStarsAnimations);
    }
    co_await engine::Seconds(1);
    // With the default of 5, four stars open the mail and five the store page.
    tools::OpenLink(stars < _starRequiredToStoreRate ? FeedbackAddress(stars) : StorePageAddress());
    player::PlayerProfile::Instance()->SetRated(true);
    Close();
}

void RateUsPopUpController::CloseRating() {
    // Once a star is chosen, the back key no longer cuts the routine short.
    if (!std::exchange(_executed, true)) {
        player::PlayerProfile::Instance()->SetRated(false);
        Close();
    }
}

void RateUsPopUpController::OnDestroy() {
    RateUsManager::NotifyPopUpClosed();
}

}  // namespace store
