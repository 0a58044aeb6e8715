#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/cards/CardType.h"
#include "matchmaking/wire/OpponentDeck.h"
#include "matchmaking/wire/SignedDeck.h"
#include "matchmaking/wire/WirePayloads.h"
#include "protocol/realtime/RoomValue.h"
#include "social/player_panel/BasicPlayerData.h"

namespace player {
struct StaffState;
}

namespace matchmaking {

/// A player's preferred stage and, as a room property, the stage of the match.
inline constexpr const char* c_stageProperty = "stageSelected";

protocol::CustomValue AsRoomValue(PayloadType type, Bytes payload);
/// The payload when the value is of that type, else an empty one, which no decoder accepts.
Bytes PayloadOf(const protocol::RoomValue& value, PayloadType type);
/// The value when it names one of our stages, else empty.
std::string KnownStage(const protocol::RoomValue& value);

/// Everything the own player publishes for a match.
protocol::RoomProperties OwnProperties(const player::StaffState& student, const std::vector<player::CardState>& deck,
                                       const SignedDeck& signedDeck);
/// A card that the catalogue lacks counts as a punch; wild cards are not counted.
void AddCardsCountToProperties(protocol::RoomProperties& properties, const std::vector<player::CardState>& deck);

/// Reads what a player published. None of it is trusted: a property of the wrong type counts as absent, and a key that
/// names none of our assets gives way to the default.
class PublishedPlayer {
public:
    PublishedPlayer() = default;
    explicit PublishedPlayer(protocol::RoomProperties properties) : _properties(std::move(properties)) {}

    /// Null unless it is a student of the catalogue in one of its skins. A level beyond the catalogue's is cut.
    std::shared_ptr<player::StaffState> Student() const;
    OpponentDeck Deck() const;
    int CardCount(fight::CardType type) const;
    social::BasicPlayerData Summary() const;
    std::string CardBack() const;
    /// These two are empty when there is none.
    std::string Trophy() const;
    std::string Stage() const;
    int TrophyAmount() const;

private:
    protocol::RoomValue Value(const std::string& key) const;
    std::string Text(const std::string& key) const;
    int Number(const std::string& key) const;
    std::string Picture(const std::string& key, const std::string& prefix, const std::string& fallback) const;
    std::string Avatar() const;

    protocol::RoomProperties _properties;
};

}  // namespace matchmaking
