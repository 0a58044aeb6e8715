#pragma once

#include <QQmlComponent>
#include <set>
#include <string>
#include <vector>

#include "protocol/backend/FriendCalls.h"
#include "protocol/backend/PlayFabError.h"
#include "social/friends/FriendItem.h"
#include "social/friends/PlayerItem.h"
#include "social/rows/PlayerList.h"

namespace social {

/// The friends tab: the own row, friends in two groups that follow their presence, and incoming requests, one pop-up
/// after another.
class FriendsController : public PlayerList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(social::PlayerItem* playerItem MEMBER _playerItem REQUIRED)
    Q_PROPERTY(QQmlComponent* friendItemTemplate MEMBER _friendItemTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* onlineFriendsContainer MEMBER _onlineFriendsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* offlineFriendsContainer MEMBER _offlineFriendsContainer REQUIRED)

public:
    /// An entry without a tag list is a friend; one with an empty list is nothing.
    static bool IsConfirmed(const protocol::FriendInfo& entry);
    static bool IsIncomingRequest(const protocol::FriendInfo& entry);
    /// For a decline or a removal that the server did not carry out: the player is told, and may do it again.
    static void TellAnswerFailed(const protocol::PlayFabError& error);

    void SetupFriendsTab();
    void OnClose();
    /// Reloads after `delay` real seconds, or once the present load and its request pop-ups are over.
    void LoadFriends(float delay = 0);

private:
    engine::Routine KeepListFresh();
    void ShowFriends(const std::vector<protocol::FriendInfo>& entries);
    void AddFriendItem(const protocol::FriendInfo& entry);
    engine::Routine OfferRequest(protocol::FriendInfo entry);
    void AcceptRequest(const std::string& id);
    void ReloadFriends(const std::string& id);
    void RemoveFriend(const std::string& id);
    void OnFriendStatusUpdated(const std::string& id, PlayerStatus status);
    FriendItem* FindRow(const std::string& id) const;
    QQuickItem* ContainerFor(PlayerStatus status) const;

    PlayerItem* _playerItem = nullptr;
    QQmlComponent* _friendItemTemplate = nullptr;
    QQuickItem* _onlineFriendsContainer = nullptr;
    QQuickItem* _offlineFriendsContainer = nullptr;
    std::vector<FriendItem*> _allFriends;
    std::set<std::string> _newFriendIds;
    bool _updateFriendListRequest = false;
};

}  // namespace social
