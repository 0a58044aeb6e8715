#pragma once

#include "engine/core/Component.h"
#include "tools/scenes/SceneIdentifier.h"

namespace player {
struct RoomSaveState;
struct RoomStaffState;
}  // namespace player

namespace building {

class RoomController;

using StudentIDs = std::vector<std::string>;
StudentIDs IDsOf(const std::vector<player::RoomStaffState>& staff);

/// What makes a room one of its kind: what it earns, how that is paid, and where its students are picked.
/// This base serves the kinds that take no students, the empty slot and the advertising room.
class RoomSpecificControl : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amountEarnedText MEMBER _amountEarnedText NOTIFY rewardChanged)

public:
    /// Told whether the claim was paid here, to be shown in the room, or was handed to a mini-game.
    using OnClaim = std::function<void(bool showFeedback)>;

    void Setup(RoomController* roomController, std::shared_ptr<player::RoomSaveState> rss);

    virtual tools::SceneIdentifier StudentAssignmentScreen() const { return tools::SceneIdentifier::None; }
    /// The player's claim of everything earned.
    virtual void Claim(OnClaim onClaim) { onClaim(true); }
    /// Pays these students' earnings without asking.
    virtual void ClaimInmediatly(const StudentIDs& /*students*/, bool /*displayReward*/) {}
    /// Makes what has been earned claimable, and shows it.
    virtual void UpdateReward() {}
    virtual bool HandleRushInternally() { return false; }

    /// Frees those of the students who are still in the room, and takes them off its list.
    void Dismiss(const StudentIDs& students);

signals:
    void rewardChanged();

protected:
    /// Asks whether to play the mini-game in `scene` for a better reward. Declining, or going back, claims at once.
    void OfferMiniGame(tools::SceneIdentifier scene, OnClaim onClaim);
    void ShowEarnings(const std::string& text);

    RoomController* _roomController = nullptr;
    std::shared_ptr<player::RoomSaveState> _rss;

private:
    void SendToQTE(tools::SceneIdentifier scene);

    QString _amountEarnedText;
};

}  // namespace building
