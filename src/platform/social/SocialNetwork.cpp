/*
 * Keeps a made-up login in two device preferences: an account id and a comma-separated list of
 * permissions. LogIn writes both once the dialogue is accepted, CurrentLogin rebuilds the login
 * from them on each call, and Get uses that login to decide whether it knows a picture. Init has
 * to finish first, because until its posted callback has run CurrentLogin reports no login even if
 * one is stored.
 */
#include "platform/social/SocialNetwork.h"

#include <QUuid>

#include "engine/core/PerRun.h"
#include "platform/device/Preferences.h"
#include "platform/social/SignInDialog.h"
#include "protocol/backend/StandInReceipts.h"

namespace platform {
namespace {

constexpr const char* kSocialAccountKey = "SocialNetwork.Account";
constexpr const char* kSocialPermissionsKey = "SocialNetwork.Permissions";  // Present exactly while logged in.

}  // namespace

SocialNetwork& SocialNetwork::Instance() {
    return engine::PerRun<SocialNetwork>();
}

void SocialNetwork::Init(std::function<void()> onDone, std::function<void(bool)> onShowGame) {
    _onShowGame = std::move(onShowGame);
    engine::Post(nullptr, [this, onDone = std::move(onDone)] {
        // Set before onDone, so that onDone can already read a stored login.
        _initialized = true;
        onDone();
    });
}

void SocialNetwork::ActivateApp() const {
    LogAppEvent("activate", {});
}

std::optional<SocialLogin> SocialNetwork::CurrentLogin() const {
    const Preferences& device = Preferences::OfDevice();
    if (!_initialized || !device.HasKey(kSocialPermissionsKey)) return std::nullopt;
    const std::string userId = device.GetString(kSocialAccountKey);
    SocialLogin login{userId, protocol::SocialAccessToken({userId, "Harbour Visitor"}), {}};
    // LogIn joins with commas, so "email,friends" comes back as two entries; a permission must not
    // contain a comma itself.
    for (const QString& permission : QString::fromStdString(device.GetString(kSocialPermissionsKey)).split(',')) {
        login.permissions.push_back(permission.toStdString());
    }
    return login;
}

void SocialNetwork::LogIn(const QObject* owner, const std::vector<std::string>& permissions,
                          std::function<void(const std::string&)> onAnswer) {
    if (_onShowGame) _onShowGame(false);
    SignInDialog::Ask(owner, "SocialNetwork",
                      [permissions, onAnswer = std::move(onAnswer)](SignInDialog::Outcome outcome) {
                          Preferences& device = Preferences::OfDevice();
                          if (outcome == SignInDialog::Outcome::Accepted) {
                              const std::string newAccount = QUuid::createUuid().toString(QUuid::Id128).toStdString();
                              // The new id is only the fallback for a device without an account,
                              // so a login after a logout gets the same user again.
                              device.SetString(kSocialAccountKey, device.GetString(kSocialAccountKey, newAccount));
                              device.SetString(kSocialPermissionsKey, fmt::format("{}", fmt::join(permissions, ",")));
                          }
                          // The preferences are already written here, so the callback can ask
                          // CurrentLogin. A cancelled attempt leaves an earlier login as it was.
                          onAnswer(outcome == SignInDialog::Outcome::Failed ? "the stand-in was asked to fail" : "");
                      });
}

void SocialNetwork::LogOut() {
    // The account id stays, since the permissions key alone marks a login.
    Preferences::OfDevice().DeleteKey(kSocialPermissionsKey);
}

void SocialNetwork::Get(const std::string& query, std::function<void(std::optional<protocol::Json>)> onAnswer) const {
    std::optional<protocol::Json> answer;
    // The login is checked at the time of the call. For user "ab12" the query
    // "/ab12/picture?width=100" matches; another user's id or a missing login leaves the answer
    // empty.
    if (const auto login = CurrentLogin(); login && query.starts_with("/" + login->userId + "/picture")) {
        answer.emplace()["data"]["url"] = protocol::SocialPictureAddress(login->userId);
    }
    engine::Post(nullptr, std::bind_front(std::move(onAnswer), std::move(answer)));
}

void SocialNetwork::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) const {
    spdlog::info("Social network event {} {}", name, protocol::ToJsonText(parameters));
}

void SocialNetwork::AppRequest(const std::string& message, const std::string& title, const std::string& filter,
                               std::function<void(bool)> onAnswer) const {
    LogAppEvent("request", {{"title", title}, {"message", message}, {"filter", filter}});
    if (onAnswer) engine::Post(nullptr, std::bind_front(std::move(onAnswer), false));
}

}  // namespace platform
