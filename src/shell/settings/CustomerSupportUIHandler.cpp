#include "shell/settings/CustomerSupportUIHandler.h"

#include <QUrl>

#include "engine/assets/Assets.h"
#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace shell {
namespace {

constexpr std::array c_supportCategories{"Feedback", "Bug", "Comments"};

struct CustomerSupport {
    std::string contactMail;
    std::string gameIdentificationCode = "VZ";
};
BOOST_DESCRIBE_STRUCT(CustomerSupport, (), (contactMail, gameIdentificationCode))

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
    const auto support = engine::Assets::Read<CustomerSupport>("CustomerSupport");
    auto& device = platform::Device::Instance();
    const protocol::DateTime now = tools::Now();
    const protocol::TimeSpan time = now.TimeOfDay();
    const std::string subject = fmt::format(
        "[{}][{} {:02}:{:02}:{:02}][{}][{}][{}][{}] ALERT", support.gameIdentificationCode, now.ToDayMonthYear(),
        time.Hours(), time.Minutes(), time.Seconds(), c_supportCategories.at(_categoryOptions->Value()),
        player::PlayFabManager::Instance()->PlayerID(), device.PlatformName(), device.ApplicationVersion());
    device.OpenUrl(fmt::format("mailto:{}?subject={}", support.contactMail, EscapeUrl(subject)));
}

std::string CustomerSupportUIHandler::EscapeUrl(const std::string& url) {
    return QUrl::toPercentEncoding(QString::fromStdString(url)).toStdString();
}

}  // namespace shell
