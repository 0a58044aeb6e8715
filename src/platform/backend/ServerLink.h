#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// One connection to the rooms or the chat. Destroying it closes the connection, without a notice.
class ServerChannel {
public:
    /// Both may be called at any moment on the main thread, also from inside `Open` and `Send`.
    struct Listener {
        std::function<void(std::string frame)> onFrame;
        /// The connection could not be made, or has ended. Called at most once.
        std::function<void()> onClosed;
    };

    virtual ~ServerChannel() = default;
    /// Frames sent before the connection stands are kept until it does.
    virtual void Send(std::string frame) = 0;
};

/// The way to the server, which is in this process or across a network. It carries bytes and knows nothing of them.
class ServerLink {
public:
    /// Gets the answer's body, or nothing when none came. Called once, possibly from inside `Post`.
    using Reply = std::function<void(const std::optional<std::string>& body)>;

    /// The link of this run, which the application gives to `engine::Provide<ServerLink>` before the game starts.
    static ServerLink& Instance();

    virtual ~ServerLink() = default;
    virtual void Post(std::string call, const std::string& body, Reply reply) = 0;
    /// `service` is `protocol::kRoomsService` or `protocol::kChatService`.
    virtual std::unique_ptr<ServerChannel> Open(std::string_view service, ServerChannel::Listener listener) = 0;
    /// Whether the server holds an account for the device that `deviceId` logs in, asked before any login. False
    /// where it cannot be known without one, as of a server across the network.
    virtual bool HoldsDevice(const std::string& /*deviceId*/) { return false; }
};

}  // namespace platform
