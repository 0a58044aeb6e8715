/*
 * Fills the dropdown with translated category names on waking. On a tap it joins the game's code,
 * the time, the chosen category, the player's id and the device's details into a mail subject, and
 * opens that as a mailto link.
 */
#include "shell/settings/CustomerSupportUIHandler.h"

#include <QUrl>

#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "store/settings/StoreSettings.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"
#include "tools/widgets/Links.h"

namespace shell {
namespace {

// The dropdown's value is an index into this array, so the options must be added in the same
// order. The words double as text keys, "Bug" giving "Settings.Bug", and go into the subject
// untranslated.
constexpr std::array c_supportCategories{"Feedback", "Bug", "Comments"};

}  // namespace

void CustomerSupportUIHandler::Awake() {
    engine::FindInParents<engine::Button>(this)->onClick.Subscribe(this, &CustomerSupportUIHandler::ReportIssue);
    std::vector<std::string> options;
    for (const std::string category : c_supportCategories) {
        options.push_back(tools::Text("Settings." + category));
    }
    _categoryOptions->SetOptions(options);
}

void CustomerSupportUIHandler::ReportIssue() {
    auto& device = platform::Device::Instance();
    const protocol::DateTime now = tools::Now();
    const protocol::TimeSpan time = now.TimeOfDay();
    const std::string subject = fmt::format(
        "[{}][{} {:02}:{:02}:{:02}][{}][{}][{}][{}] ALERT", _gameIdentificationCode.toStdString(), now.ToDayMonthYear(),
        time.Hours(), time.Minutes(), time.Seconds(), c_supportCategories.at(_categoryOptions->Value()),
        player::PlayFabManager::Instance()->PlayerID(), device.PlatformName(), device.ApplicationVersion());
    tools::OpenLink(fmt::format("mailto:{}?subject={}", store::StoreSettings::Get().contactEmail, EscapeUrl(subject)));
}

// Meant for one value inside a link, not for a whole link: everything but letters, digits and
// "-._~" is encoded, so "[VZ] A&B" becomes "%5BVZ%5D%20A%26B" and the "&" cannot end the subject.
std::string CustomerSupportUIHandler::EscapeUrl(const std::string& url) {
    return QUrl::toPercentEncoding(QString::fromStdString(url)).toStdString();
}

}  // namespace shell
