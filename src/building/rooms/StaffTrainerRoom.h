#pragma once

#include <QVariantList>

#include "building/rooms/RoomSpecificControl.h"

namespace building {

/// Its claim pays experience, and the students stay in the room.
class StaffTrainerRoom : public RoomSpecificControl {
    Q_OBJECT
    QML_ELEMENT
    /// For each student, how far it is towards its next level, from 0 to 1.
    Q_PROPERTY(QVariantList studentXP MEMBER _studentXP NOTIFY studentXPChanged)

public:
    tools::SceneIdentifier StudentAssignmentScreen() const override;
    void Claim(OnClaim onClaim) override;
    void ClaimInmediatly(const StudentIDs& students, bool displayReward) override;
    void UpdateReward() override;

signals:
    void studentXPChanged();

private:
    void ShowExperience();

    QVariantList _studentXP;
};

}  // namespace building
