#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/realtime/Frames.h"
#include "server/realtime/Peer.h"

namespace server {

/// Seats players in match rooms and relays between them. It knows nothing of the fight.
class Rooms final : public RealtimeService {
public:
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
    RoomPointer FindOrCreateNamed(Peer& peer, const protocol::SeatRequestFrame& request);
    void TakeSeat(Peer& peer, const RoomPointer& room, protocol::Json properties);
    void StopOffering(const RoomPointer& room);
    static bool Relay(Peer& peer, Room& room, std::string_view frame);
    static bool ChangeRoomProperties(Peer& peer, Room& room, std::string_view frame);
    static bool ChangePlayerProperties(Peer& peer, Room& room, std::string_view frame);

    std::unordered_map<std::string, std::vector<Peer*>> _connectionsOf;  // Oldest first.
    std::unordered_map<const Peer*, RoomPointer> _roomOf;
    std::map<Place, std::list<RoomPointer>> _offered;  // Oldest first. A room that has been full is not offered again.
    std::map<Place, RoomPointer> _named;
};

}  // namespace server
