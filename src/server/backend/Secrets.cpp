/*
 * Issues random secrets to players and later finds the player who holds one. The table stores only
 * a digest, so the plain secret leaves through IssueSecret's return value and cannot be read back.
 */
#include "server/backend/Secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr int kSecretLifeDays = 30;
constexpr int kSecretsKept = 16;

}  // namespace

std::string SecureRandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("the secure random source failed");
    }
    return fmt::format("{:02X}", fmt::join(random, ""));
}

// The same input gives the same digest, which lets HolderOfSecret find a row by equality.
std::string Digest(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string IssueSecret(CallContext& context, std::string_view purpose) {
    // Offset 15 in descending order picks the 16th latest expiry. Rows that expire before it are
    // deleted below; with fewer than 16 rows there is no such value, and only expired ones go.
    const auto oldestKept = context.database.Value<std::int64_t>(
        "SELECT expires FROM secrets WHERE player_id = ? AND purpose = ? ORDER BY expires DESC LIMIT 1 OFFSET ?",
        context.playerId, purpose, kSecretsKept - 1);
    context.database.Execute("DELETE FROM secrets WHERE player_id = ? AND purpose = ? AND expires < ?",
                             context.playerId, purpose, std::max(context.now.Ticks, oldestKept.value_or(0)));
    std::string secret = SecureRandomHex(kSecretBytes);
    context.database.Execute("INSERT INTO secrets VALUES (?, ?, ?, ?)", Digest(secret), purpose, context.playerId,
                             context.now.AddDays(kSecretLifeDays).Ticks);
    return secret;
}

// The purpose is part of the match, so a "session" secret finds nobody when presented as
// "realtime".
std::optional<std::string> HolderOfSecret(Database& database, std::string_view purpose, std::string_view secret,
                                          protocol::DateTime now) {
    return database.Value<std::string>("SELECT player_id FROM secrets WHERE digest = ? AND purpose = ? AND expires > ?",
                                       Digest(secret), purpose, now.Ticks);
}

}  // namespace server
