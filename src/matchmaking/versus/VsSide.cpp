/*
 * Copies the student and the trophy into the view's properties, then hands the player's summary to
 * the presenter.
 */
#include "matchmaking/versus/VsSide.h"

#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "social/player_panel/BasicPlayerDataPresenter.h"

namespace matchmaking {

engine::Routine VsSide::Setup(std::shared_ptr<player::StaffState> student, social::BasicPlayerData summary,
                              std::string trophy, int trophyAmount) {
    using player::StaffConfiguration;
    // Without a student these fields keep their values, on a new side level 0 and a white belt.
    if (student) {
        const player::StaffData& data = *student->StaffData();
        _studentName = QString::fromStdString(StaffConfiguration::GetStaffName(data));
        _studentLevel = student->NaturalLevel();
        _studentPicture = QString::fromStdString(StaffConfiguration::GetStaffImageLargeAddress(*student));
        _studentBelt = student->GetBeltColorUI();
        _dojoIcon = QString::fromStdString(StaffConfiguration::GetStaffDojoImageMediumAddress(data));
        // Until the tutorial's end has been seen, the student's picture stands in for the player's
        // avatar. `summary` is a copy, so the caller's is untouched.
        if (!shell::GameConfig::GodBoxConfig().HasSeenLastFTUE()) {
            summary.avatarURL = StaffConfiguration::GetStaffImageMediumAddress(data);
        }
    }
    _trophy = QString::fromStdString(trophy);
    _trophyAmount = trophyAmount;
    // Comes before the wait, so the student shows without waiting for the presenter.
    emit changed();
    co_await _playerPresenter->Setup(summary);
}

}  // namespace matchmaking
