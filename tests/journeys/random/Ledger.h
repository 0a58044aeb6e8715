#pragma once

#include <QObject>
#include <map>
#include <string>

#include "protocol/json/Json.h"

namespace journeys {

/// Books the coins and gems that the player earns and spends, outside the game and so across its kills.
class Ledger : public QObject {
public:
    using Balances = std::map<std::string, long>;

    /// Opens with the wallet of the loaded game.
    Ledger() : _booked(Wallet()) {}

    /// Books what the server itself credits and charges. Call it for each run, before its first frame.
    void WatchServer();
    /// Books what the game credits and charges. Call it for each run, once the saved game is loaded.
    void WatchGame();

    const Balances& Booked() const { return _booked; }
    static Balances Wallet();

private:
    class Link;

    Balances _booked;
};

}  // namespace journeys
