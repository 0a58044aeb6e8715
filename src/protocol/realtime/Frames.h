#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/backend/UntrustedJson.h"
#include "protocol/json/Json.h"

// A frame of the rooms or the chat is one byte that gives its kind, then a record as JSON. Relayed frames alone are
// binary, so that the server forwards them without reading them.

namespace protocol {

inline constexpr std::string_view kRoomsService = "/rooms";
inline constexpr std::string_view kChatService = "/chat";
inline constexpr std::size_t kMaxFrameBytes = 64 << 10;

enum class FrameKind : char {
    None = 0,
    SignIn = 'a',
    SignedIn = 'A',
    SeatRequest = 'j',
    Seated = 'J',
    SeatRefused = 'N',
    PlayerEntered = 'E',
    PlayerLeft = 'L',
    RoomProperties = 'r',
    PlayerProperties = 'p',
    Relay = '>',    ///< Then a `RelayTarget` byte, then the payload.
    Relayed = '<',  ///< Then the sender's actor number as one byte, then the payload.
    Status = 's',
    Follow = 'f',
    PrivateMessage = 'm',
};

enum class RelayTarget : char { Others = 'o', All = 'a', AllBuffered = 'b' };

inline FrameKind KindOf(std::string_view frame) {
    return frame.empty() ? FrameKind::None : static_cast<FrameKind>(frame.front());
}

template <class Frame>
std::string EncodeFrame(const Frame& frame) {
    return static_cast<char>(Frame::Kind) + DumpJson(ToJson(frame));
}

template <class Frame>
std::optional<Frame> DecodeFrame(std::string_view frame) {
    return KindOf(frame) == Frame::Kind ? ReadUntrusted<Frame>(frame.substr(1)) : std::nullopt;
}

/// The first frame of every connection. Nothing else may be sent before `SignedInFrame` answers it.
struct SignInFrame {
    static constexpr FrameKind Kind = FrameKind::SignIn;
    std::string username;
    std::string token;
    std::string version;
};
BOOST_DESCRIBE_STRUCT(SignInFrame, (), (username, token, version))

struct SignedInFrame {
    static constexpr FrameKind Kind = FrameKind::SignedIn;
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(SignedInFrame, (), (userId))

// The rooms. Properties are JSON objects whose values the server does not read, except the integers of a filter.

NAMED_ENUM(SeatMethod, Random, Create, Named)

struct SeatRequestFrame {
    static constexpr FrameKind Kind = FrameKind::SeatRequest;
    SeatMethod method = SeatMethod::Random;
    std::string place;  ///< The lobby, or the name of a named room.
    std::string filter;
    int maxPlayers = 2;
    Json roomProperties = Json::object();
    Json playerProperties = Json::object();
};
BOOST_DESCRIBE_STRUCT(SeatRequestFrame, (), (method, place, filter, maxPlayers, roomProperties, playerProperties))

struct PlayerEnteredFrame {
    static constexpr FrameKind Kind = FrameKind::PlayerEntered;
    int actor = 0;
    std::string userId;
    Json properties = Json::object();
};
BOOST_DESCRIBE_STRUCT(PlayerEnteredFrame, (), (actor, userId, properties))

struct SeatedFrame {
    static constexpr FrameKind Kind = FrameKind::Seated;
    int actor = 0;
    Json roomProperties = Json::object();
    std::vector<PlayerEnteredFrame> others;
};
BOOST_DESCRIBE_STRUCT(SeatedFrame, (), (actor, roomProperties, others))

struct SeatRefusedFrame {
    static constexpr FrameKind Kind = FrameKind::SeatRefused;
    SeatMethod method = SeatMethod::Random;
};
BOOST_DESCRIBE_STRUCT(SeatRefusedFrame, (), (method))

struct PlayerLeftFrame {
    static constexpr FrameKind Kind = FrameKind::PlayerLeft;
    int actor = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLeftFrame, (), (actor))

struct RoomPropertiesFrame {
    static constexpr FrameKind Kind = FrameKind::RoomProperties;
    Json properties = Json::object();
};
BOOST_DESCRIBE_STRUCT(RoomPropertiesFrame, (), (properties))

struct PlayerPropertiesFrame {
    static constexpr FrameKind Kind = FrameKind::PlayerProperties;
    int actor = 0;  ///< Set by the server.
    Json properties = Json::object();
};
BOOST_DESCRIBE_STRUCT(PlayerPropertiesFrame, (), (actor, properties))

// The chat.

struct StatusFrame {
    static constexpr FrameKind Kind = FrameKind::Status;
    static constexpr int kMaxStatus = 6;
    std::string userId;  ///< Set by the server.
    int status = 0;
};
BOOST_DESCRIBE_STRUCT(StatusFrame, (), (userId, status))

struct FollowFrame {
    static constexpr FrameKind Kind = FrameKind::Follow;
    std::vector<std::string> add;
    std::vector<std::string> remove;
};
BOOST_DESCRIBE_STRUCT(FollowFrame, (), (add, remove))

struct PrivateMessageFrame {
    static constexpr FrameKind Kind = FrameKind::PrivateMessage;
    std::string userId;  ///< The target on the way to the server, the sender on the way from it.
    std::string text;
};
BOOST_DESCRIBE_STRUCT(PrivateMessageFrame, (), (userId, text))

}  // namespace protocol
