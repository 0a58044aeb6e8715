#pragma once

#include "social/friends/FriendItem.h"

namespace social {

/// The player's own row on the friends tab, where the presence is chosen.
class PlayerItem : public SocialdItem<FriendItemData> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* statusLabel MEMBER _statusLabel REQUIRED)
    /// The colour of the ring around the avatar.
    Q_PROPERTY(QColor avatarStatusBorder MEMBER _avatarStatusBorder NOTIFY statusChanged)

public:
    using SocialdItem::Setup;
    /// Also publishes the status.
    void Setup(const FriendItemData& data) override;
    Q_INVOKABLE void OnStatusButtonClicked();

signals:
    void statusChanged();

protected:
    void Awake() override;
    /// Challenges change the status too.
    void Update() override;

private:
    static void Publish(PlayerStatus status);
    void ShowStatus(PlayerStatus status);

    engine::Label* _statusLabel = nullptr;
    QColor _avatarStatusBorder;
    std::string _lastAvatarURL;
};

}  // namespace social
