#pragma once

#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "journeys/random/Dice.h"
#include "support/Driver.h"

namespace journeys {

/// A player without a plan, who taps, holds, drags, types, goes back, pauses, lets time pass and restarts by seeded
/// chance, drawn towards what has been tried least. Throws support::DriverError when the game logs a warning or an
/// error, when a balance is negative, and when a screen has no way on.
class Monkey {
public:
    Monkey(support::Driver& game, std::uint64_t seed);

    void Act();

    /// How the game is killed and started again, that many seconds later.
    std::function<void(double secondsAway)> restart;
    int actionsPerRestart = 400;

    const std::set<std::string>& ScenesReached() const { return _reached; }
    /// Counts, and the scenes never reached.
    std::string Summary() const;
    /// The last actions, and what is on screen now.
    std::string Trail() const;

private:
    using Controls = std::vector<support::Control>;

    struct OpenScene {
        QPointer<QQuickItem> root;
        int actions = 0;
    };

    Controls AwaitControls();
    const support::Control* Choose(const Controls& controls);
    void Touch(const Controls& controls);
    void Fumble(const Controls& controls);
    void Interrupt();
    void Restart(double secondsAway);
    void Linger();
    QPointF AnyPlace();

    void WatchScenes();
    int LongestStay() const;
    void Check() const;
    void Note(const std::string& action);

    support::Driver& _game;
    Dice _dice;
    std::map<std::string, int> _tries;
    std::map<std::string, OpenScene> _open;
    std::set<std::string> _reached;
    std::deque<std::string> _trail;
    int _mood = 0;
    int _actions = 0;
    int _restarts = 0;
    int _actionsWithoutChange = 0;
};

}  // namespace journeys
