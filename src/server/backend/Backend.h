#pragma once

#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "server/backend/BackendSettings.h"
#include "server/backend/ShownPlayer.h"
#include "server/content/Content.h"
#include "server/refusals/Refusals.h"
#include "server/storage/Database.h"

namespace server {

/// A call as it arrived: its name and the text of its `protocol::RequestEnvelope`.
struct PostedCall {
    std::string name;
    std::string body;
    /// The caller's address, under which a refusal is logged.
    std::string peer = {};
};

/// Answers backend calls on one database connection, for one thread at a time. It keeps nothing about players in
/// memory, so any number of backends, in any number of processes, can share a database.
class Backend {
public:
    /// Throws `StorageError` when the database cannot be opened. Refused calls are logged to `refusals`, when there
    /// is one.
    Backend(std::shared_ptr<const Content> content, const std::string& databaseUrl, BackendSettings settings,
            Refusals* refusals = nullptr);

    /// The text of the call's `protocol::AnswerEnvelope`. What the call changed is durable by then.
    std::string Answer(const PostedCall& call);
    /// Answers calls in order, each all or nothing, for the price of one write to the disk.
    std::vector<std::string> AnswerTogether(std::span<const PostedCall> calls);

    /// Whether the token was issued to this player for the rooms and the chat, and still holds.
    bool IsRealtimeToken(const std::string& playerId, const std::string& token);
    /// Whether an account was made for this device id; false when the storage fails.
    bool HoldsDevice(const std::string& deviceId);
    /// Those of `ids` who are the player's confirmed friends; none when the storage fails.
    std::vector<std::string> FriendsAmong(const std::string& playerId, const std::vector<std::string>& ids);
    /// The player's stored name, avatar and medals; none when there is no such player or the storage fails.
    std::optional<ShownPlayer> ShownPlayerOf(const std::string& playerId);
    bool IsStorageReachable();
    /// Moves what SQLite's write-ahead log holds into the database file, so that the file alone holds every answer.
    void Checkpoint();

private:
    std::string AnswerOrRefuse(const PostedCall& call);
    /// Once the calls that ended them are stored.
    void TellEndedFriendships();

    std::shared_ptr<const Content> _content;
    BackendSettings _settings;
    Refusals* _refusals;
    Database _database;
    std::mt19937_64 _random;
    std::vector<std::pair<std::string, std::string>> _endedFriendships;  ///< By the calls of this transaction.
};

}  // namespace server
