#pragma once

#include "building/rooms/RoomSpecificControl.h"

namespace building {

/// Its claim pays one card pack for each student, however much they have earned, and sends the students home.
class CardGeneratorRoom : public RoomSpecificControl {
    Q_OBJECT
    QML_ELEMENT

public:
    tools::SceneIdentifier StudentAssignmentScreen() const override;
    void Claim(OnClaim onClaim) override;
    void ClaimInmediatly(const StudentIDs& students, bool displayReward) override;
    void UpdateReward() override;
};

}  // namespace building
