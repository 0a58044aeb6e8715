#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "protocol/realtime/Frames.h"
#include "server/backend/ShownPlayer.h"
#include "server/realtime/Peer.h"

namespace server {

class LobbyFilter;

/// Asks the backend what other players are shown of a player; none when it cannot tell. It answers on the services'
/// thread, now or later.
using ShownPlayerLookup =
    std::function<void(std::string userId, std::function<void(std::optional<ShownPlayer> shown)> answer)>;

/// Seats players in match rooms and relays between them. It knows nothing of the fight.
class Rooms final : public RealtimeService {
public:
    explicit Rooms(ShownPlayerLookup lookUpShownPlayer) : _lookUpShownPlayer(std::move(lookUpShownPlayer)) {}

    void OnSignedIn(Peer& peer) override;
    bool OnFrame(Peer& peer, std::string_view frame) override;
    void OnGone(Peer& peer) override;

protected:
    const std::vector<Peer*>& ConnectionsOf(const std::string& userId) const override {
        return _connectionsOf.at(userId);
    }

private:
    struct Seat {
        Peer* peer = nullptr;
        int actor = 0;
        protocol::Json properties;
        /// The properties that say who the player is, as its account holds them, which override its own.
        protocol::Json shown;
    };
    /// A game version with a lobby's name or a room's.
    using Place = std::pair<std::string, std::string>;
    struct Room {
        Place place;
        bool named = false;
        std::size_t maxPlayers = 0;
        protocol::Json properties;
        std::vector<Seat> seats = {};
        int lastActor = 0;
        std::vector<std::string> bufferedFrames = {};
        std::size_t bufferedBytes = 0;

        Seat& SeatOf(const Peer& peer);
        Peer* PeerOf(const std::string& userId) const;
        void SendToOthers(const Peer& sender, const std::string& frame) const;
    };
    using RoomPointer = std::shared_ptr<Room>;

    bool OnSeatRequest(Peer& peer, std::string_view frame);
    void SeatOrRefuse(Peer& peer, protocol::SeatRequestFrame request, const LobbyFilter& filter, protocol::Json shown);
    RoomPointer FindOrCreateNamed(Peer& peer, const protocol::SeatRequestFrame& request);
    void TakeSeat(Peer& peer, const RoomPointer& room, protocol::Json properties, protocol::Json shown);
    void StopOffering(const RoomPointer& room);
    static bool Relay(Peer& peer, Room& room, std::string_view frame);
    static bool ChangeRoomProperties(Peer& peer, Room& room, std::string_view frame);
    static bool ChangePlayerProperties(Peer& peer, Room& room, std::string_view frame);

    ShownPlayerLookup _lookUpShownPlayer;
    std::unordered_set<const Peer*> _lookingUp;  // Whose seat waits for what the backend holds of them.
    std::unordered_map<std::string, std::vector<Peer*>> _connectionsOf;  // Oldest first.
    std::unordered_map<const Peer*, RoomPointer> _roomOf;
    std::map<Place, std::list<RoomPointer>> _offered;  // Oldest first. A room that has been full is not offered again.
    std::map<Place, RoomPointer> _named;
};

}  // namespace server
