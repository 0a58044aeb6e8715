/*
 * Carries a fighter's deeds to the other device as named remote calls, and turns the opponent's
 * calls into events. Cards travel as a list of typed, encoded values, which EncodeCards writes and
 * DecodeCards reads back. An incoming call must first come from the opponent; then its name picks
 * the event. Cards that cannot be read make the match reject the opponent.
 */
#include "fight/fighters/FightLink.h"

#include <optional>

#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/wire/WirePayloads.h"
#include "platform/rooms/RoomsClient.h"

namespace fight {
namespace {

using platform::CallTarget;
using platform::RoomsClient;

// These names are what OnRemoteCall compares with, so both devices must use the same ones.
constexpr char c_energyCall[] = "ModifyRemoteEnergy";
constexpr char c_acceptCall[] = "OnAcceptSelection";
constexpr char c_discardCall[] = "OnDiscardCards";
constexpr char c_noCardsCall[] = "SendNoCardsRemaining";
constexpr char c_cardPayload = static_cast<char>(matchmaking::PayloadType::Card);

protocol::RoomValue EncodeCards(const FightLink::Cards& cards) {
    std::vector<protocol::CustomValue> values;
    for (const auto& card : cards) values.push_back({c_cardPayload, matchmaking::Encode(card)});
    return values;
}

// All or nothing: a value that is no list, or one entry of another type or with unreadable bytes,
// gives nullopt. An empty list is valid and gives no cards, as when nothing was discarded.
std::optional<FightLink::Cards> DecodeCards(const protocol::RoomValue& argument) {
    const auto* values = std::get_if<std::vector<protocol::CustomValue>>(&argument);
    if (!values) return std::nullopt;
    FightLink::Cards cards;
    for (const auto& value : *values) {
        const auto card = value.type == c_cardPayload ? matchmaking::DecodeCardState(value.bytes) : std::nullopt;
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

}  // namespace

FightLink::FightLink(QObject* parent) : QObject(parent) {
    RoomsClient::Instance().OnRemoteCall.Subscribe(this, std::bind_front(&FightLink::OnRemoteCall, this));
}

void FightLink::ModifyRemoteEnergy(int energy) const {
    RoomsClient::Instance().SendRemoteCall(c_energyCall, CallTarget::Others, energy);
}

void FightLink::AcceptSelection(const Cards& accepted, int energy, const Cards& discarded) const {
    // Sent to this device too, but OnRemoteCall drops that echo because its sender is not the
    // opponent.
    RoomsClient::Instance().SendRemoteCall(c_acceptCall, CallTarget::All, EncodeCards(accepted));
    ModifyRemoteEnergy(energy);
    RoomsClient::Instance().SendRemoteCall(c_discardCall, CallTarget::Others, EncodeCards(discarded));
}

void FightLink::SendNoCardsRemaining() const {
    RoomsClient::Instance().SendRemoteCall(c_noCardsCall, CallTarget::AllBuffered);
}

void FightLink::OnRemoteCall(const std::string& name, const protocol::RoomValue& argument, const std::string& sender) {
    // This device acts on its own calls when it makes them, and nobody but the opponent speaks for the other side.
    const platform::RoomPlayer* opponent = RoomsClient::Instance().OtherPlayer();
    // With no opponent in the room, nobody's call counts.
    if (!opponent || sender != opponent->userId) return;

    // Other names, the energy call among them, fall through without effect.
    if (name == c_noCardsCall) {
        OnNoCardsRemaining();
    } else if (name == c_acceptCall || name == c_discardCall) {
        if (const auto cards = DecodeCards(argument)) {
            (name == c_acceptCall ? OnAcceptSelection : OnDiscardCards)(*cards);
        } else {
            // Guessing at part of a selection would let the two devices play different fights, so
            // the match is given up instead.
            matchmaking::MatchmakingManager::Instance()->RejectOpponent("unreadable cards in " + name);
        }
    }
}

}  // namespace fight
