#pragma once

#include <QList>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "social/league/PlayerProfileLeague.h"
#include "tools/scenes/SceneController.h"

namespace social {

class PlayerProfileCustomization;
class PlayerProfileStats;

/// The player's own name, avatar, league and statistics, and the lists from which the public profile is put together.
class PlayerProfileSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* avatar MEMBER _avatar REQUIRED)
    Q_PROPERTY(engine::Picture* avatarFrame MEMBER _avatarFrame REQUIRED)
    Q_PROPERTY(engine::Label* playerName MEMBER _playerName REQUIRED)
    Q_PROPERTY(social::PlayerProfileLeague* leagueSetup MEMBER _leagueSetup REQUIRED)
    Q_PROPERTY(social::PlayerProfileStats* statsUI MEMBER statsUI REQUIRED)
    Q_PROPERTY(social::PlayerProfileCustomization* customization MEMBER customization REQUIRED)
    Q_PROPERTY(QQuickItem* profileContainer MEMBER _profileContainer REQUIRED)
    Q_PROPERTY(QQuickItem* customizationContainer MEMBER _customizationContainer REQUIRED)
    /// Holds the CollectionFilters. The first, whose index is negative, stands for the profile view.
    Q_PROPERTY(QQuickItem* scrollFilters MEMBER _scrollFilters REQUIRED)
    /// Whether to mark card backs, backgrounds, quotes, stages, frames, trophies and avatars as holding something new.
    Q_PROPERTY(QList<bool> notificationIcons MEMBER _notificationIcons NOTIFY notificationIconsChanged)

public:
    static inline engine::Event<> OnPlayerProfileExit;

    engine::Routine InitializeScene() override;
    void OnExit() override;

    Q_INVOKABLE void ToggleNotification(bool on, int index);

signals:
    void notificationIconsChanged();

private:
    void ToggleScroll(bool isOn, int index);
    void ToggleCustomization(bool on);
    void OnAvatarURLUpdate(const std::string& address);
    void OnFrameUpdate(const std::string& frameID);

    engine::Picture* _avatar = nullptr;
    engine::Picture* _avatarFrame = nullptr;
    engine::Label* _playerName = nullptr;
    PlayerProfileLeague* _leagueSetup = nullptr;
    PlayerProfileStats* statsUI = nullptr;
    PlayerProfileCustomization* customization = nullptr;
    QQuickItem* _profileContainer = nullptr;
    QQuickItem* _customizationContainer = nullptr;
    QQuickItem* _scrollFilters = nullptr;
    QList<bool> _notificationIcons = QList<bool>(7);
    std::string _lastAvatarURL;
};

}  // namespace social
