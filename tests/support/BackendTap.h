#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/backend/PlayFabError.h"
#include "protocol/json/Json.h"

namespace support {

/// Sits between the game and its backend, records the calls and tampers with chosen ones.
/// A call is named as on the wire, a server function by its own name, and "" stands for every call.
class BackendTap {
public:
    /// Joins the running game. Call it again after each restart, before the first frame.
    void Attach();

    /// The call never reaches the server.
    void Drop(const std::string& call = {});
    /// The server applies the call, and its answer never arrives.
    void LoseAnswer(const std::string& call);
    void Refuse(const std::string& call, protocol::PlayFabErrorCode code = protocol::PlayFabErrorCode::NotAllowed);
    /// Changes the server's result on its way back.
    void Rewrite(const std::string& call, std::function<void(protocol::Json& result)> change);
    /// The server applies the call, and its answer (and so every later call) waits for Restore.
    void Hold(const std::string& call);
    /// Ends all tampering.
    void Restore();

    /// The arguments of each time that the game made the call.
    std::vector<protocol::Json> Sent(const std::string& call) const;
    void ForgetSent() { _sent.clear(); }

private:
    class Link;
    using Reply = std::function<void(const std::optional<std::string>&)>;
    using Rule = std::function<void(const std::function<void(Reply)>& send, const Reply& reply)>;

    std::map<std::string, Rule> _rules;
    std::vector<std::function<void()>> _held;
    std::vector<std::pair<std::string, protocol::Json>> _sent;
};

}  // namespace support
