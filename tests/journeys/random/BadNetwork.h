#pragma once

#include <QObject>
#include <list>

#include "app/embedded_server/EmbeddedLink.h"
#include "journeys/random/Dice.h"
#include "support/Driver.h"

namespace journeys {

enum class Weather {
    Fine,
    /// Every answer takes up to several seconds.
    Slow,
    /// Slow too, and some calls never arrive while others are applied and their answers lost.
    Lossy,
    /// The server is stopped: no call arrives, and the rooms and the chat are cut off.
    Down,
};

/// Stands between one run of the game and its server.
class BadNetwork : public QObject, public platform::ServerLink {
public:
    /// Joins the running game, before its first frame. It ends with that run, and so do the answers on their way.
    static BadNetwork& Attach(app::EmbeddedLink& server, Dice& dice);
    /// Lets pass what the game is meant to log about a bad connection.
    static void AllowComplaints(support::Driver& game);

    void Set(Weather weather);
    void SetAnyBadWeather();

    void Post(std::string call, const std::string& body, Reply reply) override;
    std::unique_ptr<platform::ServerChannel> Open(std::string_view service,
                                                  platform::ServerChannel::Listener listener) override;

private:
    struct Delayed {
        double due = 0;
        std::function<void()> deliver;
    };

    BadNetwork(app::EmbeddedLink& server, Dice& dice);
    void DeliverWhatIsDue();

    app::EmbeddedLink& _server;
    platform::ServerLink& _onward = platform::ServerLink::Instance();
    Dice& _dice;
    Weather _weather = Weather::Fine;
    std::list<Delayed> _delayed;
};

}  // namespace journeys
