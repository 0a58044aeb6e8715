/*
 * Keeps one connection to the rooms server and a local picture of the room: the state, the players
 * and the room's properties. Calls check the state, send an encoded frame and return; what the
 * server sends back is posted to a later frame, where `OnFrame` updates the picture and then
 * raises the event. The way runs from `Connect` through sign-in to ready, then through a seat
 * request into a room. Posted steps carry the number of their connection, and run while that
 * number is still the current one.
 */
#include "platform/rooms/RoomsClient.h"

#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"
#include "protocol/realtime/Frames.h"
#include "protocol/realtime/RoomValueJson.h"

namespace platform {

using namespace protocol;

namespace {

/// What a relayed frame holds: an event or a remote call.
struct RelayedMessage {
    // Set for an event and absent for a remote call. `OnRelayed` tests whether it is there, so
    // code 0 is still an event.
    std::optional<std::uint8_t> event;
    std::string call;
    Json value;
};
BOOST_DESCRIBE_STRUCT(RelayedMessage, (), (event, call, value))

RoomPlayer ReadPlayer(const PlayerEnteredFrame& frame) {
    RoomPlayer player{frame.actor, frame.userId, {}};
    MergeRoomProperties(player.properties, frame.properties);
    return player;
}

}  // namespace

RoomsClient& RoomsClient::Instance() {
    return engine::PerRun<RoomsClient>();
}

void RoomsClient::SetAuthValues(AuthValues values) {
    _auth = std::move(values);
}

bool RoomsClient::Connect(const std::string& gameVersion) {
    if (IsConnected()) return false;
    _state = State::Connecting;
    // The number is taken once, here, and both callbacks share it. A frame posted under connection
    // 1 is dropped if `Disconnect` has raised the count to 2 by the time its turn comes.
    const auto nextFrame = [this, connection = ++_connection](std::function<void()> step) {
        engine::Post(this, [this, connection, step = std::move(step)] {
            if (connection == _connection) step();
        });
    };
    const auto onFrame = [this, nextFrame](std::string frame) {
        nextFrame([this, frame = std::move(frame)] { OnFrame(frame); });
    };
    const auto onClosed = [this, nextFrame] {
        nextFrame([this] {
            // Reset first, so that a listener of `OnDisconnected` can call `Connect` at once,
            // which would be refused in any other state.
            Reset();
            OnDisconnected();
        });
    };
    _channel = ServerLink::Instance().Open(kRoomsService, {onFrame, onClosed});
    _channel->Send(EncodeFrame(SignInFrame{_auth.username, _auth.token, gameVersion}));
    return true;
}

void RoomsClient::Disconnect() {
    if (!IsConnected()) return;
    Reset();
    // Takes the count after `Reset` has raised it. A `Connect` before this runs raises it again,
    // and the event is left out.
    engine::Post(this, [this, connection = _connection] {
        if (connection == _connection) OnDisconnected();
    });
}

void RoomsClient::Reset() {
    ++_connection;
    _state = State::Disconnected;
    _channel.reset();
    _localPlayer.actorNumber = 0;
    _otherPlayers.clear();
    _roomProperties.clear();
}

void RoomsClient::SetPlayerProperties(const RoomProperties& properties) {
    for (const auto& [key, value] : properties) _localPlayer.properties[key] = value;
    // A seat request already under way carries the older values; the flag makes `OnSeated` send
    // the new ones. In a room they go out at once, and in the other states the next seat request
    // takes them along.
    _propertiesChangedWhileJoining = _state == State::Joining;
    if (InRoom()) _channel->Send(EncodeFrame(PlayerPropertiesFrame{.properties = EncodeRoomProperties(properties)}));
}

bool RoomsClient::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
    return RequestSeat(EncodeFrame(SeatRequestFrame{SeatMethod::Random, lobby, filter, maxPlayers, Json::object(),
                                                    EncodeRoomProperties(_localPlayer.properties)}));
}

bool RoomsClient::CreateRoom(const std::string& lobby, int maxPlayers, const RoomProperties& properties) {
    return RequestSeat(
        EncodeFrame(SeatRequestFrame{SeatMethod::Create, lobby, "", maxPlayers, EncodeRoomProperties(properties),
                                     EncodeRoomProperties(_localPlayer.properties)}));
}

bool RoomsClient::JoinOrCreateRoom(const std::string& name, int maxPlayers) {
    return RequestSeat(EncodeFrame(SeatRequestFrame{SeatMethod::Named, name, "", maxPlayers, Json::object(),
                                                    EncodeRoomProperties(_localPlayer.properties)}));
}

bool RoomsClient::RequestSeat(std::string frame) {
    if (_state != State::Ready) return false;
    // Also shuts out a second request until the first is answered.
    _state = State::Joining;
    _channel->Send(std::move(frame));
    return true;
}

int RoomsClient::PlayerCount() const {
    return InRoom() ? 1 + static_cast<int>(_otherPlayers.size()) : 0;
}

bool RoomsClient::IsMasterClient() const {
    // The lowest actor number wins: 2 beside 3 and 5 is master, 2 beside 1 is not until 1 leaves.
    // Alone, `all_of` over no players is true.
    return InRoom() && std::ranges::all_of(_otherPlayers, [this](const RoomPlayer& other) {
               return other.actorNumber > _localPlayer.actorNumber;
           });
}

const RoomPlayer* RoomsClient::OtherPlayer() const {
    return _otherPlayers.empty() ? nullptr : &_otherPlayers.front();
}

bool RoomsClient::SetRoomProperty(const std::string& key, const RoomValue& value) {
    if (!InRoom()) return false;
    _roomProperties[key] = value;
    _channel->Send(EncodeFrame(RoomPropertiesFrame{EncodeRoomProperties({{key, value}})}));
    return true;
}

RoomValue RoomsClient::RoomProperty(const std::string& key) const {
    const auto found = _roomProperties.find(key);
    return found == _roomProperties.end() ? RoomValue() : found->second;
}

bool RoomsClient::RaiseEvent(std::uint8_t code, const RoomValue& content) {
    return Relay(CallTarget::Others, ToJsonText(RelayedMessage{code, "", EncodeRoomValue(content)}));
}

bool RoomsClient::SendRemoteCall(const std::string& name, CallTarget target, const RoomValue& argument) {
    return Relay(target, ToJsonText(RelayedMessage{std::nullopt, name, EncodeRoomValue(argument)}));
}

bool RoomsClient::Relay(CallTarget target, const std::string& payload) {
    if (!InRoom()) return false;
    const RelayTarget relayTarget = target == CallTarget::Others ? RelayTarget::Others
                                    : target == CallTarget::All  ? RelayTarget::All
                                                                 : RelayTarget::AllBuffered;
    // Byte 0 is the kind, byte 1 the target, and the JSON follows from byte 2. In a relayed frame
    // byte 1 is the sender's actor number instead, as `OnRelayed` reads it.
    _channel->Send(std::string{static_cast<char>(FrameKind::Relay), static_cast<char>(relayTarget)} + payload);
    return true;
}

std::vector<RoomPlayer>::iterator RoomsClient::FindOther(int actorNumber) {
    return std::ranges::find(_otherPlayers, actorNumber, &RoomPlayer::actorNumber);
}

void RoomsClient::OnFrame(std::string_view frame) {
    // Relayed and seated frames are told by kind, before any decoding, so that a seat that cannot
    // be read reaches `OnSeated`, which disconnects, and not the warning at the end.
    if (KindOf(frame) == FrameKind::Relayed) {
        OnRelayed(frame);
    } else if (KindOf(frame) == FrameKind::Seated) {
        OnSeated(frame);
    } else if (const auto signedIn = DecodeFrame<SignedInFrame>(frame)) {
        _state = State::Ready;
        _localPlayer.userId = signedIn->userId;
        OnConnectedToMaster();
    } else if (const auto refused = DecodeFrame<SeatRefusedFrame>(frame)) {
        // Ready before the event, so that the listener can ask for another room at once.
        _state = State::Ready;
        refused->method == SeatMethod::Random ? OnJoinRandomFailed() : OnJoinRoomFailed();
    } else if (const auto entered = DecodeFrame<PlayerEnteredFrame>(frame)) {
        OnPlayerEnteredRoom(_otherPlayers.emplace_back(ReadPlayer(*entered)));
    } else if (const auto left = DecodeFrame<PlayerLeftFrame>(frame);
               left && FindOther(left->actor) != _otherPlayers.end()) {
        // Copied, since the erase destroys it. Erased before the event, so `PlayerCount` and
        // `IsMasterClient` already leave the player out.
        const RoomPlayer leaver = *FindOther(left->actor);
        _otherPlayers.erase(FindOther(left->actor));
        OnPlayerLeftRoom(leaver);
    } else if (const auto room = DecodeFrame<RoomPropertiesFrame>(frame)) {
        MergeRoomProperties(_roomProperties, room->properties);
        OnRoomPropertiesChanged();
    } else if (const auto player = DecodeFrame<PlayerPropertiesFrame>(frame);
               player && FindOther(player->actor) != _otherPlayers.end()) {
        MergeRoomProperties(FindOther(player->actor)->properties, player->properties);
    } else {
        spdlog::warn("The rooms sent a frame that cannot be read");
    }
}

void RoomsClient::OnSeated(std::string_view frame) {
    const auto seated = DecodeFrame<SeatedFrame>(frame);
    if (!seated) {
        spdlog::warn("The rooms gave a seat that cannot be read");
        Disconnect();
        return;
    }
    _state = State::InRoom;
    _localPlayer.actorNumber = seated->actor;
    MergeRoomProperties(_roomProperties, seated->roomProperties);
    std::ranges::transform(seated->others, std::back_inserter(_otherPlayers), ReadPlayer);
    // Needs the state to be `InRoom` by now, as the call sends in no other; it also clears the
    // flag. The copy keeps it from reading the map that it writes.
    if (_propertiesChangedWhileJoining) SetPlayerProperties(RoomProperties(_localPlayer.properties));
    OnJoinedRoom();
}

void RoomsClient::OnRelayed(std::string_view frame) {
    const auto message = frame.size() > 2 ? ReadUntrusted<RelayedMessage>(frame.substr(2)) : std::nullopt;
    if (!message) {
        spdlog::warn("Another player sent a message that cannot be read");
        return;
    }
    // Goes through `std::uint8_t` because a plain `char` may be signed: 200 would come out as -56.
    const int actor = static_cast<std::uint8_t>(frame[1]);
    const auto other = FindOther(actor);
    if (other == _otherPlayers.end() && actor != _localPlayer.actorNumber) return;  // Kept from a player who has left.
    if (message->event) {
        OnEvent(*message->event, DecodeRoomValue(message->value), actor);
    } else {
        // A message under the own actor number finds no other player and takes the own user id.
        OnRemoteCall(message->call, DecodeRoomValue(message->value),
                     other == _otherPlayers.end() ? _localPlayer.userId : other->userId);
    }
}

}  // namespace platform
