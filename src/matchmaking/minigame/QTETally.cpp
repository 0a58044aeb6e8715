/*
 * Copies a finished game's result into the panel's properties, then announces it and shows the
 * panel.
 */
#include "matchmaking/minigame/QTETally.h"

#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "tools/text/DialogueManager.h"

namespace matchmaking {

void QTETally::Display(const std::string& qteNameLocKey, const std::vector<player::RoomStaffState>& students,
                       const QTEScore& score, const std::vector<int>& expGained, bool win, bool adMultiplier) {
    using player::StaffConfiguration;
    _qteName = QString::fromStdString(tools::Text(qteNameLocKey + ".Title"));
    _win = win;
    _rightSteps = score.rightSteps;
    _wrongSteps = score.wrongSteps;
    _activateMultiplier = win || adMultiplier;
    _students.clear();
    for (std::size_t index = 0; index < students.size(); ++index) {
        const player::StaffData* data = students[index].staffData();
        if (!data) {
            // The index still advances, so the students after a skipped one keep their own
            // experience.
            continue;
        }
        // Without a matching entry the experience is an invalid QVariant, which a view can tell
        // apart from 0.
        _students.append(QVariantMap{
            {"name", QString::fromStdString(StaffConfiguration::GetStaffName(*data))},
            {"portrait", QString::fromStdString(StaffConfiguration::GetStaffImageMediumAddress(*data))},
            {"experience", index < expGained.size() ? QVariant(expGained[index]) : QVariant()},
        });
    }
    // Sent once, after the last field is set, so that bindings do not see a mix of two results.
    emit changed();
    SetActive(true);
}

}  // namespace matchmaking
