#pragma once

#include <QColor>
#include <functional>

#include "social/presence/PlayerStatus.h"
#include "social/rows/SocialdItem.h"

namespace social {

struct FriendItemData : SocialItemData {
    PlayerStatus userStatus = PlayerStatus::Offline;
    std::function<void(const std::string& id)> OnFriendRemoved;
    bool _isNew = false;
};

/// A friend's row, with presence and the challenge and remove actions.
class FriendItem : public SocialdItem<FriendItemData> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* btnChallenge MEMBER btnChallenge REQUIRED)
    Q_PROPERTY(QQuickItem* offlineOverlay MEMBER _offlineOverlay REQUIRED)
    Q_PROPERTY(QQuickItem* newItemNotification MEMBER _newItemNotification REQUIRED)
    Q_PROPERTY(engine::Label* statusLabel MEMBER _statusLabel REQUIRED)
    /// The colour of the ring around the avatar.
    Q_PROPERTY(QColor avatarStatusBorder MEMBER _avatarStatusBorder NOTIFY statusChanged)

public:
    using SocialdItem::Setup;
    void Setup(const FriendItemData& data) override;
    void UpdateFriendStatus(PlayerStatus status);
    void ToggleNewItemNotification(bool on) { _newItemNotification->setVisible(on); }

    // A reload destroys the row while their pop-ups are open, so what these leave behind does not refer to it.
    Q_INVOKABLE void ChallengeFriend();
    Q_INVOKABLE void RemoveFriend();

signals:
    void statusChanged();

protected:
    void Tapped() override { ToggleNewItemNotification(false); }

private:
    engine::Button* btnChallenge = nullptr;
    QQuickItem* _offlineOverlay = nullptr;
    QQuickItem* _newItemNotification = nullptr;
    engine::Label* _statusLabel = nullptr;
    QColor _avatarStatusBorder;
};

}  // namespace social
