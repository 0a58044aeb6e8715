/*
 * Carries the traffic of a running fight between the two peers: ready signals, requests for cards
 * and the signatures that answer them. Round and move signals from the opponent are counted as
 * they arrive, and the Consume methods take them off one at a time. A draw goes out as
 * CardsWanted, the other side deals from its record of this player's deck, and TakeDealtCards
 * matches the reply against the outstanding request. An oversized reply or a shown card that fails
 * its checks ends in RejectOpponent.
 */
#include <algorithm>

#include "fight/cards/CardConfig.h"
#include "fight/config/FightingConfig.h"
#include "fight/fighters/PlayerController.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/wire/MatchProperties.h"
#include "platform/rooms/RoomsClient.h"
#include "shell/config/GameConfig.h"

namespace matchmaking {
namespace {

enum MatchEvent : std::uint8_t {
    FightReady = 'H',
    RoundReady = 'D',
    MoveReady = 'F',
    CardsWanted = 'R',  ///< Carries how many.
    CardsDealt = 'S',   ///< Carries their signatures.
};

}  // namespace

void MatchmakingManager::Send(std::uint8_t eventCode, const protocol::RoomValue& content) {
    if (!PlayingOffline()) {
        Rooms().RaiseEvent(eventCode, content);
    }
}

void MatchmakingManager::NotifyReady() {
    Send(FightReady);
}

void MatchmakingManager::NotifyRoundReady() {
    Send(RoundReady);
}

void MatchmakingManager::NotifyFightMoveReady() {
    Send(MoveReady);
}

void MatchmakingManager::ConsumeRoundReady() {
    // Counted rather than flagged, so a signal that arrives early for the next round is kept; the
    // floor stops a consume without a signal from going negative.
    _roundHandShakes = std::max(0, _roundHandShakes - 1);
}

void MatchmakingManager::ConsumeFightMoveReady() {
    _moveHandShakes = std::max(0, _moveHandShakes - 1);
}

bool MatchmakingManager::HandShakeSafeCheckConditions() const {
    return OpponentDisconnected() || SelfDisconnected() || PlayingOffline() || s_appPaused;
}

void MatchmakingManager::RequestCards(int amount) {
    if (!PlayingOffline()) {
        // Noted before sending, since TakeDealtCards drops an answer for which no request is on
        // record.
        _requestedCards = amount;
        Send(CardsWanted, amount);
    } else if (s_localPlayer) {
        s_localPlayer->DrawCardsLocally(amount);
    }
}

bool MatchmakingManager::VerifyCardsPlayed(const std::vector<player::CardState>& cards, bool isLocalPlayer) {
    if (isLocalPlayer || _playOffline) {
        return true;
    }
    // The catalogue check comes first, so Verify only sees cards that exist there.
    if (!std::ranges::all_of(cards, [](const auto& card) { return shell::GameConfig::CardsConfig().Holds(card); })) {
        RejectOpponent("it showed a card that the catalogue lacks");
        return false;
    }
    if (!_opponentDeck.Verify(cards)) {
        RejectOpponent("it showed a card that it cannot hold");
        return false;
    }
    return true;
}

void MatchmakingManager::OnRemoteEvent(std::uint8_t eventCode, const protocol::RoomValue& content, int senderId) {
    const platform::RoomPlayer* opponent = Rooms().OtherPlayer();
    // Events count only during a match and from the one opponent in the room; others are dropped
    // without a word.
    if (!_matchUnderWay || !opponent || opponent->actorNumber != senderId) {
        return;
    }
    const bool fightIsSetUp = s_localPlayer && s_remotePlayer;
    switch (eventCode) {
        case FightReady: _opponentReady = true; break;
        case RoundReady: ++_roundHandShakes; break;
        case MoveReady: ++_moveHandShakes; break;
        case CardsWanted:
            // An amount of another type, or a request before both fighters exist, gets no answer.
            if (const auto* amount = std::get_if<std::int32_t>(&content); amount && fightIsSetUp) {
                DealToOpponent(*amount);
            }
            break;
        case CardsDealt:
            if (const auto dealt = DecodeByteArrays(PayloadOf(content, PayloadType::ByteArrays));
                dealt && fightIsSetUp && _signedDeck) {
                TakeDealtCards(*dealt);
            }
            break;
        default: break;
    }
}

void MatchmakingManager::DealToOpponent(int amount) {
    const auto dealt = _opponentDeck.Deal(amount, shell::GameConfig::FightingConfig().CardsToDrawPerTurn);
    s_remotePlayer->UpdateDeckCounter();
    Send(CardsDealt, AsRoomValue(PayloadType::ByteArrays, Encode(dealt)));
}

void MatchmakingManager::TakeDealtCards(const std::vector<Bytes>& signatures) {
    // One answer per request, and no more than was asked for: a peer cannot flood the hand or drain the deck.
    const std::optional<int> requested = std::exchange(_requestedCards, std::nullopt);
    // A repeated or unasked answer is ignored and does not reject the opponent.
    if (!requested) {
        return;
    }
    // After a request for 3, an answer of 2 or 3 passes this check and one of 4 rejects.
    if (std::ssize(signatures) > std::max(*requested, 0)) {
        RejectOpponent("it dealt more cards than were asked for");
        return;
    }
    s_localPlayer->ReceiveCards(_signedDeck->Take(signatures));
}

}  // namespace matchmaking
