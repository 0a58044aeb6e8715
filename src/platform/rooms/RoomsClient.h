#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/AuthValues.h"
#include "platform/backend/ServerLink.h"
#include "protocol/realtime/RoomValue.h"

namespace platform {

struct RoomPlayer {
    int actorNumber = 0;  ///< Unique within the room; events name their sender by it.
    std::string userId;   ///< The backend's player id, stamped by the server.
    protocol::RoomProperties properties;
};

enum class CallTarget { Others, All, AllBuffered };

/// The client of the match rooms. Its events are raised in a later frame than the call that caused them. Events and
/// remote calls of one sender arrive in the order in which they were sent. An operation that the present state does
/// not allow returns false and does nothing.
class RoomsClient : public QObject {
public:
    static RoomsClient& Instance();

    void SetAuthValues(AuthValues values);
    /// Ends in `OnConnectedToMaster` or `OnDisconnected`. Only players of the same version meet.
    bool Connect(const std::string& gameVersion);
    /// Leaves the room and the server at once. `OnDisconnected` follows, unless there was no connection or `Connect` is
    /// called first.
    void Disconnect();
    /// Connected or connecting.
    bool IsConnected() const { return _state != State::Disconnected; }
    bool IsConnectedAndReady() const { return IsConnected() && _state != State::Connecting; }

    /// Merges into the own properties, connected or not. They travel with every later join.
    void SetPlayerProperties(const protocol::RoomProperties& properties);

    /// Ends in `OnJoinedRoom` or `OnJoinRandomFailed`. The filter is empty, "C1 = n" or "C0 BETWEEN a AND b AND C1 =
    /// n".
    bool JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers);
    /// The server names the room. The integer properties are what filters test.
    bool CreateRoom(const std::string& lobby, int maxPlayers, const protocol::RoomProperties& properties);
    /// A room that random joins never find. Ends in `OnJoinedRoom`, or in `OnJoinRoomFailed` when it is full.
    bool JoinOrCreateRoom(const std::string& name, int maxPlayers);

    bool InRoom() const { return _state == State::InRoom; }
    /// 0 outside a room.
    int PlayerCount() const;
    /// Whether this player has been in the room the longest.
    bool IsMasterClient() const;
    const RoomPlayer& LocalPlayer() const { return _localPlayer; }
    /// Null while alone.
    const RoomPlayer* OtherPlayer() const;

    /// The writer reads its own value at once.
    bool SetRoomProperty(const std::string& key, const protocol::RoomValue& value);
    /// Holds `std::monostate` when there is no such property.
    protocol::RoomValue RoomProperty(const std::string& key) const;

    /// To the other players.
    bool RaiseEvent(std::uint8_t code, const protocol::RoomValue& content = {});
    bool SendRemoteCall(const std::string& name, CallTarget target, const protocol::RoomValue& argument = {});

    engine::Event<> OnConnectedToMaster;
    engine::Event<> OnDisconnected;
    engine::Event<> OnJoinedRoom;
    engine::Event<> OnJoinRandomFailed;
    engine::Event<> OnJoinRoomFailed;
    engine::Event<RoomPlayer> OnPlayerEnteredRoom;
    engine::Event<RoomPlayer> OnPlayerLeftRoom;
    /// Another player changed the room's properties.
    engine::Event<> OnRoomPropertiesChanged;
    /// The code, the content and the sender's actor number.
    engine::Event<std::uint8_t, protocol::RoomValue, int> OnEvent;
    /// The name, the argument and the sender's user id.
    engine::Event<std::string, protocol::RoomValue, std::string> OnRemoteCall;

private:
    enum class State { Disconnected, Connecting, Ready, Joining, InRoom };

    bool RequestSeat(std::string frame);
    void OnFrame(std::string_view frame);
    void OnSeated(std::string_view frame);
    void OnRelayed(std::string_view frame);
    bool Relay(CallTarget target, const std::string& payload);
    std::vector<RoomPlayer>::iterator FindOther(int actorNumber);
    void Reset();

    State _state = State::Disconnected;
    int _connection = 0;  // Counts connections, so that what an earlier one still had to say is dropped.
    std::unique_ptr<ServerChannel> _channel;
    AuthValues _auth;
    RoomPlayer _localPlayer;
    bool _propertiesChangedWhileJoining = false;
    std::vector<RoomPlayer> _otherPlayers;
    protocol::RoomProperties _roomProperties;
};

}  // namespace platform
