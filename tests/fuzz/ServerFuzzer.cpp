// Feeds what a stranger can send to a whole server: see scripts/fuzz. An input is lines; the first byte of each picks a
// call, or a frame from one of two players to the rooms or the chat.

#include "protocol/realtime/RoomValueJson.h"
#include "server/embedded/EmbeddedServer.h"
#include "server_support/Account.h"
#include "server_support/ScratchContent.h"

namespace {

using namespace protocol;

struct Target {
    server_support::ScratchContent scratch;
    // In the scratch folder, which goes with it: the database leaves nothing where the fuzzer runs.
    server::EmbeddedServer server{std::make_shared<server::Content>(scratch.Folder(), server::SystemTime()),
                                  scratch.SqliteUrl(),
                                  {server::SystemTime, true}};
    server_support::Transport post = [this](const std::string& call, const std::string& body) {
        return server.Answer({call, body});
    };
    server_support::Account players[2] = {{post, "1"}, {post, "2"}};
    std::string signIns[2] = {players[0].SignInFrame(), players[1].SignInFrame()};
    int requests = 0;
};

/// "NAME ARGUMENTS", sent with a valid session. Whatever it holds, it is carried out or refused: the server never
/// fails.
void PostCall(Target& target, std::string_view line) {
    const auto space = std::min(line.find(' '), line.size());
    const std::string body = fmt::format(R"({{"session":"{}","requestId":"{}","arguments":{}}})",
                                         target.players[0].login.Session, ++target.requests, line.substr(space));
    const auto error = FromJsonText<AnswerEnvelope>(target.post(std::string(line.substr(0, space)), body)).error;
    if (error && (error->IsServiceUnavailable() || error->code == PlayFabErrorCode::InternalError)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Target target;
    std::shared_ptr<server::Peer> peers[4];
    for (const auto range : std::views::split(std::string_view(data, size), '\n')) {
        const std::string_view line(range.begin(), range.end());
        if (line.empty()) continue;
        const int index = line[0] - '0';
        if (index < 0 || index >= std::ssize(peers)) {
            PostCall(target, line);
            DecodeRoomValue(ParseUntrusted(line).value_or(Json()));
            continue;
        }
        if (!peers[index]) {
            peers[index] = target.server.Connect(
                index < 2 ? kRoomsService : kChatService, [](std::string) {}, [] {});
            peers[index]->Receive(target.signIns[index % 2]);
        }
        peers[index]->Receive(line.substr(1));
    }
    for (const auto& peer : peers) {
        if (peer) peer->Detach();
    }
    return 0;
}
