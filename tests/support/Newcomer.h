#pragma once

#include <QPointer>
#include <QQuickItem>
#include <set>

#include "support/Driver.h"

namespace progression {
struct Narrative;
struct GodBoxData;
}  // namespace progression

namespace support {

/// A new player who never looks for anything: they touch what the tutorial points at and, when it points at nothing,
/// the main action of the screen in front of them. On the home screen and in the building they do nothing by
/// themselves.
class Newcomer {
public:
    explicit Newcomer(Driver& game) : _game(game) { PressPlay(); }

    /// `onNewSequence` hears of each story scene and god box the first time that it is on screen. Throws DriverError
    /// when the player is stranded, or a box points at nothing.
    void PlayTheTutorial(const std::function<void(const std::string&)>& onNewSequence = {});
    /// Plays the tutorial as above, and stops as soon as `stop` holds.
    void PlayTheTutorialUntil(const std::function<bool()>& stop);
    void PressPlay();

    std::set<std::string> seen;
    /// False plays on when told to hold a card, the one lesson that leaves the screen free.
    bool readsCards = true;

private:
    void Play(const std::function<bool()>& stop, const std::function<void(const std::string&)>& onNewSequence);
    const progression::Narrative* Shown() const;
    /// The scene of the story scene or box on show.
    static QQuickItem* ShowingScene();
    /// The screen that the player is looking at, below the tutorial.
    static QQuickItem* FrontScreen();
    void CheckElementsOnScreen(const progression::Narrative& sequence) const;
    /// Throws when the line of a box hides what the box points at or speaks of, or a button that it could leave whole.
    void CheckLineLeavesInSight(const progression::GodBoxData& box) const;
    /// Throws when the pointing hand hides words in sight or what the box speaks of.
    void CheckHandLeavesInSight(const progression::GodBoxData& box, const std::vector<QRectF>& spokenOf) const;
    bool Act();
    /// What the screens in sight keep in sight whatever a line says, as the balances.
    static std::vector<QRectF> KeptInSight();
    /// Where the hands on show sweep as they bounce.
    static std::vector<QRectF> HandsOnStage();

    Driver& _game;
    /// The showing of a box looked at last.
    QPointer<QQuickItem> _looked;
    std::string _lookedAt;
};

}  // namespace support
