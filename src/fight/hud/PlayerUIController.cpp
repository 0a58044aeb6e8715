/*
 * Fills one side's panel and keeps its numbers current. Setup takes the student, the player's data
 * and the starting card counts from the match. After that DecreaseCounter and UpdateDeckCounter
 * move the numbers, and Counters turns them into what the panel shows.
 */
#include "fight/hud/PlayerUIController.h"

#include <algorithm>

#include "matchmaking/match/MatchmakingManager.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "player/widgets/StaffUIPresenter.h"
#include "social/player_panel/BasicPlayerDataPresenter.h"
#include "tools/path_follower/ParticlesPathFollower.h"

namespace fight {

void PlayerUIController::Setup(const player::StaffState& student, bool local) {
    _staffPresenter->InitStaff(student);
    StartCoroutine(_playerPanel->Setup(matchmaking::MatchmakingManager::Instance()->GetBasicPlayerData(local)));
    SetCardCount(local);
    // The icons are appended without clearing the list, so Setup counts on running once per panel.
    for (const CardType move : student.StaffData()->specialtyCombo) {
        _speciality.append(QString::fromStdString(protocol::EnumName(move) + ".icon"));
    }
    emit specialityChanged();
}

void PlayerUIController::SetCardCount(bool local) {
    for (const CardType type : {CardType::Punch, CardType::Kick, CardType::Grapple}) {
        const int total = matchmaking::MatchmakingManager::Instance()->GetCardsAmount(type, local);
        _counters[static_cast<size_t>(type)] = {total, total};
    }
    emit countersChanged();
}

void PlayerUIController::DecreaseCounter(CardType type) {
    // Must come before the array access, as the three counters have no place for wild cards.
    if (type == CardType::Wild) return;
    Counter& counter = _counters[static_cast<size_t>(type)];
    counter.current = std::max(0, counter.current - 1);
    emit countersChanged();
}

void PlayerUIController::UpdateDeckCounter(int cards) {
    // Writing through the property emits deckCountChanged when the number differs; assigning the
    // member would not.
    setProperty("deckCount", cards);
}

QVariantList PlayerUIController::Counters() const {
    QVariantList counters;
    for (const auto& [total, current] : _counters) {
        // With 3 of 4 cards left the share is 0.75; a type missing from the deck gives 0 instead
        // of a division by zero.
        const double share = total > 0 ? static_cast<double>(current) / total : 0;
        counters.append(QVariantMap{{"text", _showCurrentAmount ? QString::number(current) : "?"},
                                    {"fill", _showCurrentAmount ? share : 1}});
    }
    return counters;
}

engine::RoutineHandle PlayerUIController::RunCardsToHealth(float duration) {
    return tools::ParticlesPathFollower::ParticlesToTarget(_cardCounter, _healthDisplay, _cardsToHealth, duration);
}

}  // namespace fight
