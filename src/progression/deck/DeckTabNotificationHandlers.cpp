/*
 * Counts the owned cards that fit one student and are new or ready to upgrade, and puts the number
 * on a badge. A card event or a change of the student's ID triggers a full recount, and subclasses
 * narrow it through Counts.
 */
#include "progression/deck/DeckTabNotificationHandlers.h"

#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "progression/deck/CardFit.h"
#include "shell/config/GameConfig.h"

namespace progression {

void DeckStudentTabNotificationHandler::Subscribe() {
    RefreshOn(fight::CompleteCardState::OnCardUpdate, fight::CompleteCardState::OnIsNewChanged);
    connect(this, &DeckStudentTabNotificationHandler::studentChanged, this, [this] { Refresh(); });
}

void DeckStudentTabNotificationHandler::Refresh() {
    const player::StaffData* student = shell::GameConfig::StaffConfig().Staff(_studentID.toStdString());
    UpdateNotification(player::VZProfile::Instance()->GetOwnedCardsAmount([&](const fight::CompleteCardState& card) {
        // The null test must stay first, because CardFitsStudent dereferences the student. With an
        // ID that finds no student, every card fails here and the badge gets 0.
        return student && Counts(card.cardClass) && (card.CanUpgrade() || card.IsNew()) &&
               CardFitsStudent(card, *student);
    }));
}

}  // namespace progression
