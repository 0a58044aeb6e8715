/*
 * Passes the game's calls on to the server and, in bad weather, delays or drops their answers.
 * Post puts each late answer into _delayed, and DeliverWhatIsDue, run as a frame begins, hands
 * over those whose time has come.
 */
#include "journeys/random/BadNetwork.h"

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace journeys {
namespace {

constexpr double kLongestDelay = 3;
constexpr Weather kBadWeathers[] = {Weather::Slow, Weather::Lossy, Weather::Down};

constexpr const char* kComplaints[] = {
    "ServiceUnavailable",
    "the server did not answer",
    "Gacha request failed.",
    "Get Force Update Version Failed.",
    "Get friends list fail.",
    "Friend request notifications could not be updated.",
    "Error On Try to Update the Player Status",
    "no room could be reached",
};

}  // namespace

BadNetwork::BadNetwork(app::EmbeddedLink& server, Dice& dice) : _server(server), _dice(dice) {
    engine::Runtime::Current().OnFrameBegin.Subscribe(this, &BadNetwork::DeliverWhatIsDue);
}

BadNetwork& BadNetwork::Attach(app::EmbeddedLink& server, Dice& dice) {
    // The constructor binds _onward to the link in place at that moment, so it has to run before
    // Provide puts this one forward.
    std::unique_ptr<ServerLink> network(new BadNetwork(server, dice));
    return static_cast<BadNetwork&>(engine::Provide(std::move(network)));
}

void BadNetwork::AllowComplaints(support::Driver& game) {
    for (const char* line : kComplaints) game.AllowError(line);
}

void BadNetwork::Set(Weather weather) {
    spdlog::info("The network's weather is now {}", static_cast<int>(weather));
    _weather = weather;
    _server.SetReachable(weather != Weather::Down);
}

void BadNetwork::SetAnyBadWeather() {
    Set(_dice.AnyOf(kBadWeathers));
}

void BadNetwork::Post(std::string call, const std::string& body, Reply reply) {
    if (_weather == Weather::Fine) return _onward.Post(std::move(call), body, std::move(reply));

    const double due = engine::Time::RealTime() + _dice.Between(0, kLongestDelay);
    const auto answerLate = [this, due, reply](const std::optional<std::string>& answer) {
        // When Lossy, 1 call in 8 is never sent, and 1 in 4 of the other answers is lost after the
        // server has replied: 1/8 + 7/8 * 1/4 = 11/32, about a third, bring the game no answer.
        const bool lost = _weather == Weather::Lossy && _dice.OneIn(4);
        _delayed.push_back({due, std::bind_front(reply, lost ? std::nullopt : answer)});
    };
    if (_weather == Weather::Down || (_weather == Weather::Lossy && _dice.OneIn(8))) return answerLate(std::nullopt);
    _onward.Post(std::move(call), body, answerLate);
}

std::unique_ptr<platform::ServerChannel> BadNetwork::Open(std::string_view service,
                                                          platform::ServerChannel::Listener listener) {
    return _onward.Open(service, std::move(listener));
}

void BadNetwork::DeliverWhatIsDue() {
    // Only the front is examined, so answers keep their queue order: one due at 5 behind one due
    // at 6 waits until 6. Each leaves the list before it runs, because a reply may post again and
    // add to the list.
    while (!_delayed.empty() && _delayed.front().due <= engine::Time::RealTime()) {
        const auto deliver = std::move(_delayed.front().deliver);
        _delayed.pop_front();
        deliver();
    }
}

}  // namespace journeys
