/*
 * Turns the cycles each student has run into experience, then clears them, saves the room and
 * shows the tally.
 */
#include "matchmaking/minigame/QTESceneController_StaffTrainer.h"

#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace matchmaking {

void QTESceneController_StaffTrainer::DisplayTally(bool win, bool adMultiplier) {
    // A win and an advert do not add up. At 10 per cycle, 3 cycles pay 30 after a plain loss and
    // 60 otherwise.
    const int perCycle = shell::GameConfig::StaffConfig().trainingXPPerCycle * (win || adMultiplier ? 2 : 1);
    std::vector<int> expGained;
    for (player::RoomStaffState& student : Model()->rss->currentStaff) {
        // Added even for a student without a state, which keeps the list parallel to the students.
        expGained.push_back(student.cyclesRuned * perCycle);
        if (const auto state = student.staffState()) {
            state->IncrementXP(expGained.back());
        }
        student.rewardsEarned = 0;
        student.cyclesRuned = 0;
    }
    // Saved with the experience, or quitting on the tally would pay the same cycles again.
    player::VZProfile::Instance()->SaveRoomState(Model()->rss);
    ShowTally(expGained, win, adMultiplier);
}

}  // namespace matchmaking
