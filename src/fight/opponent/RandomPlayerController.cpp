/*
 * Plays the computer's side of a fight. SetOfflineDeck has to come first: it builds the deck and
 * reads the player's record, which AcceptSelection passes on when it chooses the cards. The choice
 * is complete before any pause, so the pause delays only the answer.
 */
#include "fight/opponent/RandomPlayerController.h"

#include "engine/core/Random.h"
#include "fight/config/FightModeConfig.h"
#include "fight/opponent/ComputerChoice.h"
#include "fight/opponent/ComputerDeck.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/config/GameConfig.h"

namespace fight {
namespace {

constexpr float c_longestPause = 3;

/// The signature cards of special students are not spoiled before the player owns them.
std::set<std::string> UnownedSpecialCards() {
    // Built anew for each deck, so a card that the player has come to own since is no longer held
    // back.
    std::set<std::string> cards;
    for (const auto& student : shell::GameConfig::StaffConfig().StaffList) {
        if (student.specialStaff && !player::VZProfile::OwnedCards().contains(student.cardID))
            cards.insert(student.cardID);
    }
    return cards;
}

int PlayerRecord(const std::string& statistic) {
    return player::PlayerProfile::Instance()->StatisticsManager().GetRecord(
        statistic, progression::StatisticUpdateMethod::Accumulative);
}

}  // namespace

RandomPlayerController::RandomPlayerController(QObject* parent, PlayerUIController& playerUI,
                                               const PlayerController& player)
    : PlayerController(parent, playerUI, nullptr), _player(player) {}

void RandomPlayerController::SetOfflineDeck() {
    const ComputerDeck deck{Rules().Config(), shell::GameConfig::CardsConfig(), Staff(), Student().NaturalLevel(),
                            UnownedSpecialCards()};
    Rules().Deck = deck.From(player::VZProfile::Instance()->GetDeckForMatch(Student().id, true));
    // Read once per deck. Until then the ratio is 0, at which the computer plays its weakest.
    _wonPlayedRatio = WonPlayedRatio(PlayerRecord("FightsWon"), PlayerRecord("FightsPlayed"));
}

void RandomPlayerController::AcceptSelection() {
    // The hand is filled first, because the choice ranks the cards in it.
    PrepareComputerHand(Rules());
    ChooseComputerCards(Rules(), _player.Rules(), _wonPlayedRatio);
    engine::StartRoutine(this, AnswerAfterPause());
}

engine::Routine RandomPlayerController::AnswerAfterPause() {
    const FightModeConfig* mode = matchmaking::MatchmakingManager::Instance()->SelectedMode();
    const bool practice = mode && mode->fightMode == FightModeType::TestDeck;
    // Practice is answered at once, and so are about half of the other turns: a draw of 0.3 leads
    // to a pause of up to three seconds, a draw of 0.7 to none. Without a selected mode the fight
    // does not count as practice.
    if (!practice && engine::Random::Value() <= 0.5f) {
        co_await engine::RealSeconds(engine::Random::Range(0.f, c_longestPause));
    }
    Answer();
}

void RandomPlayerController::Answer() {
    UpdateDeckCounter();
    OnCardsSelected();
}

}  // namespace fight
