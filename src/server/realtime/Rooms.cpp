/*
 * Seats players in rooms of two and passes frames and property changes between them. A peer
 * without a seat may send only a seat request; its account is looked up, and the answer leads to a
 * seat or a refusal. `_roomOf` maps each seated peer to its room. `_named` finds friend rooms and
 * `_offered` the open rooms of a lobby, and a room that empties leaves both.
 */
#include "server/realtime/Rooms.h"

#include <algorithm>

#include "server/realtime/LobbyFilter.h"

namespace server {
namespace {

constexpr int kMaxRoomPlayers = 2;
constexpr int kMaxActorNumber = 255;  // It travels as one byte.
constexpr std::size_t kMaxPlaceBytes = 128;
constexpr std::size_t kMaxBufferedBytes = 4096;
constexpr std::size_t kMaxPropertyBytes = 24 << 10;  // A room's and a player's together still fit one frame.

bool ArePropertiesAcceptable(const protocol::Json& properties) {
    // The limit is on the length of the dumped JSON, 24576 bytes, and not on the number of keys.
    return properties.is_object() && protocol::DumpJson(properties).size() <= kMaxPropertyBytes;
}

bool MergeProperties(protocol::Json& properties, const protocol::Json& changes) {
    if (!changes.is_object()) {
        return false;
    }
    // The change is tried on a copy, so a refused one leaves the properties as they were. `update`
    // replaces whole top-level values: {"a":1,"b":2} changed by {"b":3} becomes {"a":1,"b":3}.
    protocol::Json merged = properties;
    merged.update(changes);
    if (!ArePropertiesAcceptable(merged)) {
        return false;
    }
    properties = std::move(merged);
    return true;
}

/// The properties that say who a player is, which other games show as they stand: the name, the standing and the
/// avatar. They are taken from the player's account, so that no game can pass for another player or claim a league.
/// None when the backend cannot tell, and the other games show their defaults.
protocol::Json ShownProperties(const std::optional<ShownPlayer>& shown) {
    if (!shown) {
        return {{"displayName", nullptr}, {"medals", nullptr}, {"avatarURL", nullptr}, {"avatarFrame", nullptr}};
    }
    constexpr std::string_view kSeparator = "::";
    const std::string_view avatar = shown->avatarUrl;
    // The first separator splits the text: "cat.png::gold" gives "cat.png" and "gold". Without
    // one, `substr` up to `npos` keeps the whole text as the URL.
    const std::size_t separator = avatar.find(kSeparator);
    return {{"displayName", shown->displayName},
            {"medals", shown->medals},
            {"avatarURL", avatar.substr(0, separator)},
            {"avatarFrame", separator == avatar.npos ? "" : avatar.substr(separator + kSeparator.size())}};
}

/// Overwrites what `properties` says of who the player is; a change that says nothing of it is left so.
void Stamp(protocol::Json& properties, const protocol::Json& shown, bool wholly) {
    // Anything but an object is left for `MergeProperties` to refuse.
    if (!properties.is_object()) {
        return;
    }
    for (const auto& [key, value] : shown.items()) {
        // With medals of 1200 on the account, a change {"medals":9000,"x":1} becomes
        // {"medals":1200,"x":1}, while {"x":1} stays as it is. On taking a seat, `wholly` adds the
        // missing keys too.
        if (!wholly && !properties.contains(key)) {
            continue;
        }
        // The account could not be read, so the client's own claim is dropped rather than passed
        // on.
        if (value.is_null()) {
            properties.erase(key);
        } else {
            properties[key] = value;
        }
    }
}

/// A friend room is named after its two players, and is theirs alone.
bool IsNamedAfter(const std::string& roomName, const std::string& userId) {
    // The underscore keeps one id from matching the tail or head of another: player 7 fits "7_42"
    // and "42_7", but not "17_42".
    return roomName.starts_with(userId + "_") || roomName.ends_with("_" + userId);
}

}  // namespace

Rooms::Seat& Rooms::Room::SeatOf(const Peer& peer) {
    // The peer must have a seat in this room, since the search result is used unchecked. Callers
    // get the room from `_roomOf`, which holds exactly the seated peers.
    return *std::ranges::find(seats, &peer, &Seat::peer);
}

Peer* Rooms::Room::PeerOf(const std::string& userId) const {
    const auto seat = std::ranges::find_if(seats, [&](const Seat& each) { return each.peer->UserId() == userId; });
    return seat == seats.end() ? nullptr : seat->peer;
}

void Rooms::Room::SendToOthers(const Peer& sender, const std::string& frame) const {
    for (const Seat& seat : seats) {
        if (seat.peer != &sender) {
            seat.peer->Send(frame);
        }
    }
}

bool Rooms::OnFrame(Peer& peer, std::string_view frame) {
    if (_lookingUp.contains(&peer)) {
        return false;  // A game waits for its seat before it says anything more.
    }
    const auto seated = _roomOf.find(&peer);
    if (seated == _roomOf.end()) {
        return OnSeatRequest(peer, frame);
    }
    Room& room = *seated->second;
    switch (protocol::KindOf(frame)) {
        case protocol::FrameKind::Relay: return Relay(peer, room, frame);
        case protocol::FrameKind::RoomProperties: return ChangeRoomProperties(peer, room, frame);
        case protocol::FrameKind::PlayerProperties: return ChangePlayerProperties(peer, room, frame);
        default: return false;
    }
}

void Rooms::OnSignedIn(Peer& peer) {
    _connectionsOf[peer.UserId()].push_back(&peer);
}

void Rooms::OnGone(Peer& peer) {
    // An answer still on its way then finds no entry and seats nobody.
    _lookingUp.erase(&peer);
    if (const auto connections = _connectionsOf.find(peer.UserId()); connections != _connectionsOf.end()) {
        std::erase(connections->second, &peer);
        if (connections->second.empty()) {
            _connectionsOf.erase(connections);
        }
    }
    // The extracted node keeps the room alive to the end of this function, even after `_named` or
    // `_offered` drops it.
    const auto seated = _roomOf.extract(&peer);
    if (!seated) {
        return;
    }
    const RoomPointer& room = seated.mapped();
    // Must come before the seat is erased, as the actor number is read from it.
    room->SendToOthers(peer, protocol::EncodeFrame(protocol::PlayerLeftFrame{room->SeatOf(peer).actor}));
    std::erase_if(room->seats, [&](const Seat& seat) { return seat.peer == &peer; });
    if (room->seats.empty() && room->named) {
        _named.erase(room->place);
    } else if (room->seats.empty()) {
        // A room that was once full has already left the lobby, and then this finds nothing to
        // remove.
        StopOffering(room);
    }
}

bool Rooms::OnSeatRequest(Peer& peer, std::string_view frame) {
    auto request = protocol::DecodeFrame<protocol::SeatRequestFrame>(frame);
    if (!request || request->maxPlayers != kMaxRoomPlayers || request->place.size() > kMaxPlaceBytes ||
        !ArePropertiesAcceptable(request->roomProperties) || !ArePropertiesAcceptable(request->playerProperties)) {
        return false;
    }
    const std::optional<LobbyFilter> filter = LobbyFilter::Parse(request->filter);
    if (!filter) {
        return false;
    }

    // Who the player is comes from its account, as it stands when the player looks for a match.
    _lookingUp.insert(&peer);
    // The peer is marked in `_lookingUp` before the question, because the answer may come at once
    // and needs the mark. The request and filter are carried along, as this function may have
    // returned by then.
    _lookUpShownPlayer(peer.UserId(), [this, weakPeer = peer.weak_from_this(), request = std::move(*request),
                                       filter = *filter](std::optional<ShownPlayer> shown) {
        // `erase` both tests the mark and clears it, so the peer's next frame is handled as that
        // of a seated or refused one.
        if (const auto alive = weakPeer.lock(); alive && alive->IsSignedIn() && _lookingUp.erase(alive.get()) > 0) {
            SeatOrRefuse(*alive, request, filter, ShownProperties(shown));
        }
    });
    return true;
}

void Rooms::SeatOrRefuse(Peer& peer, protocol::SeatRequestFrame request, const LobbyFilter& filter,
                         protocol::Json shown) {
    // The version is part of the key, so games of different versions do not meet, even under the
    // same room name.
    const Place place{peer.Version(), request.place};
    RoomPointer room;
    if (request.method == protocol::SeatMethod::Named) {
        room = FindOrCreateNamed(peer, request);
    } else if (request.method == protocol::SeatMethod::Create) {
        room = std::make_shared<Room>(Room{place, false, kMaxRoomPlayers, request.roomProperties});
        _offered[place].push_back(room);
    } else if (const auto lobby = _offered.find(place); lobby != _offered.end()) {
        const auto found = std::ranges::find_if(lobby->second, [&](const RoomPointer& each) {
            // Nobody is matched with themselves through a second connection. Free seats need no
            // test here, since a room leaves the lobby when it fills.
            return filter.Accepts(each->properties) && !each->PeerOf(peer.UserId());
        });
        room = found == lobby->second.end() ? nullptr : *found;
    }

    if (room) {
        TakeSeat(peer, room, std::move(request.playerProperties), std::move(shown));
    } else {
        peer.Send(protocol::EncodeFrame(protocol::SeatRefusedFrame{request.method}));
    }
}

Rooms::RoomPointer Rooms::FindOrCreateNamed(Peer& peer, const protocol::SeatRequestFrame& request) {
    if (!IsNamedAfter(request.place, peer.UserId())) {
        return nullptr;
    }
    const Place place{peer.Version(), request.place};
    if (const auto existing = _named.find(place); existing != _named.end()) {
        // The player's earlier connection may be dead without having timed out yet.
        if (Peer* earlier = existing->second->PeerOf(peer.UserId())) {
            // Detaching frees the seat right away through `OnGone`. If the player was alone, it
            // also removes the room from `_named`, so `existing` must not be used after this.
            earlier->Detach();
            earlier->Close();
        }
    }
    // Looked up afresh for that reason. If the other player is still there, the room keeps its own
    // properties and the request's are ignored.
    RoomPointer& room = _named[place];
    if (!room) {
        room = std::make_shared<Room>(Room{place, true, kMaxRoomPlayers, request.roomProperties});
    }
    // Actor numbers are not reused, so after number 255 a room takes nobody until it has emptied
    // and is made anew. A new room passes both tests, so none is left in `_named` without a
    // player.
    return room->seats.size() < room->maxPlayers && room->lastActor < kMaxActorNumber ? room : nullptr;
}

void Rooms::TakeSeat(Peer& peer, const RoomPointer& room, protocol::Json properties, protocol::Json shown) {
    Stamp(properties, shown, true);
    // Numbers start at 1. The list of others is filled before the newcomer's seat is added, so it
    // does not name them.
    protocol::SeatedFrame seated{++room->lastActor, room->properties, {}};
    for (const Seat& seat : room->seats) {
        seated.others.push_back({seat.actor, seat.peer->UserId(), seat.properties});
    }
    // Encoded before `properties` is moved into the seat below.
    room->SendToOthers(peer,
                       protocol::EncodeFrame(protocol::PlayerEnteredFrame{seated.actor, peer.UserId(), properties}));
    room->seats.push_back({&peer, seated.actor, std::move(properties), std::move(shown)});
    _roomOf[&peer] = room;
    // Goes out before the buffered frames, which refer to senders by the actor numbers it
    // introduces.
    peer.Send(protocol::EncodeFrame(seated));
    for (const std::string& frame : room->bufferedFrames) {
        peer.Send(frame);
    }
    if (!room->named && room->seats.size() == room->maxPlayers) {
        // From here on the room is not offered again, even if a player leaves it.
        StopOffering(room);
    }
}

void Rooms::StopOffering(const RoomPointer& room) {
    if (const auto lobby = _offered.find(room->place); lobby != _offered.end()) {
        lobby->second.remove(room);
        // Empty lobbies are dropped, or one would remain for each version and place ever asked
        // for.
        if (lobby->second.empty()) {
            _offered.erase(lobby);
        }
    }
}

bool Rooms::Relay(Peer& peer, Room& room, std::string_view frame) {
    using enum protocol::RelayTarget;
    const auto target = static_cast<protocol::RelayTarget>(frame.size() < 2 ? '\0' : frame[1]);
    if (target != Others && target != All && target != AllBuffered) {
        return false;
    }
    std::string relayed(frame);
    // The first two bytes, kind and target, become the new kind and the sender's actor number; the
    // rest passes unread. Actor 2 sending Relay, All and a payload comes out as Relayed, 2 and the
    // same payload.
    relayed[0] = static_cast<char>(protocol::FrameKind::Relayed);
    relayed[1] = static_cast<char>(room.SeatOf(peer).actor);
    // A frame that no longer fits is still sent to those present, but later arrivals will not get
    // it. With 4000 bytes kept, one of 96 is added and one of 100 is not. Frames stay buffered
    // after their sender leaves.
    if (target == AllBuffered && room.bufferedBytes + relayed.size() <= kMaxBufferedBytes) {
        room.bufferedBytes += relayed.size();
        room.bufferedFrames.push_back(relayed);
    }
    room.SendToOthers(peer, relayed);
    if (target != Others) {
        peer.Send(std::move(relayed));
    }
    return true;
}

bool Rooms::ChangeRoomProperties(Peer& peer, Room& room, std::string_view frame) {
    const auto change = protocol::DecodeFrame<protocol::RoomPropertiesFrame>(frame);
    if (!change || !MergeProperties(room.properties, change->properties)) {
        return false;
    }
    // The others get the change alone, not the merged whole, and the sender gets no echo.
    room.SendToOthers(peer, protocol::EncodeFrame(*change));
    return true;
}

bool Rooms::ChangePlayerProperties(Peer& peer, Room& room, std::string_view frame) {
    auto change = protocol::DecodeFrame<protocol::PlayerPropertiesFrame>(frame);
    Seat& seat = room.SeatOf(peer);
    if (change) {
        // Done before the merge, so the stored properties and the frame sent on both carry the
        // account's values.
        Stamp(change->properties, seat.shown, false);
    }
    if (!change || !MergeProperties(seat.properties, change->properties)) {
        return false;
    }
    // Overwrites whatever actor number the client sent, so a player can change only their own
    // properties.
    change->actor = seat.actor;
    room.SendToOthers(peer, protocol::EncodeFrame(*change));
    return true;
}

}  // namespace server
