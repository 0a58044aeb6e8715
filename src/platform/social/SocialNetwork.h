#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace platform {

struct SocialLogin {
    std::string userId;
    std::string accessToken;  ///< Never log it.
    std::vector<std::string> permissions;
};

/// Stands in for a social network. The device has one made-up account, and nothing leaves the machine. Every answer
/// comes in a later frame.
class SocialNetwork {
public:
    static SocialNetwork& Instance();

    /// `onShowGame` hears false when a dialogue of the network covers the game.
    void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onShowGame);
    bool IsInitialized() const { return _initialized; }
    void ActivateApp() const;

    /// It survives a restart.
    std::optional<SocialLogin> CurrentLogin() const;
    /// Afterwards `CurrentLogin` tells how it went. The error is empty for a login and for a cancelled one.
    void LogIn(const QObject* owner, const std::vector<std::string>& permissions,
               std::function<void(const std::string& error)> onAnswer);
    void LogOut();

    /// Knows "/{user}/picture?...", which gives {"data": {"url": ...}}. Answers anything else with nothing.
    void Get(const std::string& query, std::function<void(std::optional<protocol::Json>)> onAnswer) const;
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) const;
    /// The made-up account has no friends to ask, so nothing is sent.
    void AppRequest(const std::string& message, const std::string& title, const std::string& filter,
                    std::function<void(bool sent)> onAnswer) const;
    static bool IsAppInstalled(const std::string& /*package*/) { return false; }

private:
    bool _initialized = false;
    std::function<void(bool)> _onShowGame;
};

}  // namespace platform
