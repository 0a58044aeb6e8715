// A new player's run through the tutorial, looked at as the player sees it: what the screens say of one thing agrees.

#include <QPointer>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "engine/assets/Scenes.h"
#include "engine/core/Time.h"
#include "engine/widgets/Picture.h"
#include "fight/config/FightingModes.h"
#include "fight/hud/PlayerUIController.h"
#include "fight/round/FightingStepController.h"
#include "matchmaking/menu/FightingMenuController.h"
#include "player/account/PlayerProfile.h"
#include "shell/config/GameConfig.h"
#include "social/player_panel/BasicPlayerDataPresenter.h"
#include "support/Controls.h"
#include "support/Newcomer.h"

namespace {

using fight::FightingStepController;

/// A counter may take a moment to count to a new value, but no longer.
constexpr double kCountingSeconds = 2.5;

QString LabelOf(QQuickItem* pill) {
    const auto texts = support::VisibleTexts(pill);
    return texts.empty() ? QString() : QString::fromStdString(texts.front());
}

QString AvatarOf(const social::BasicPlayerDataPresenter* panel) {
    const auto* avatar = panel ? panel->property("avatar").value<engine::Picture*>() : nullptr;
    return avatar ? avatar->property("key").toString() : QString();
}

/// Looks at the screens between the new player's touches, and at the fight as it plays.
class FightSight {
public:
    explicit FightSight(const support::Driver& game) : _game(game) {}

    void Look() {
        LookAtEnergyCounters();
        LookAtOpponentsFace();
        FollowTheFight();
    }

    void ExpectAllLookedAt() const {
        EXPECT_GT(_energyLooks, 20);
        EXPECT_GE(_faceComparisons, 2);
        EXPECT_GT(_knockOuts, 0);
    }

private:
    /// Every energy counter shows the balance; the fight menu's, while a fight is chosen, what that fight will leave.
    void LookAtEnergyCounters() {
        const int energy = player::PlayerProfile::Instance()->Energy();
        std::map<std::string, int> expected;
        for (QQuickItem* pill : support::VisibleItems("energy")) {
            if (!pill->property("label").isValid()) continue;  // The fight's energy for cards, not a balance.
            CheckCounter("the top bar's energy", LabelOf(pill), energy);
        }
        for (QQuickItem* pill : support::VisibleItems("menuEnergy")) {
            CheckCounter("the fight menu's energy", LabelOf(pill), energy - PreviewedCost());
        }
        if (auto* tally = engine::Scenes::Find("FightingTally"); tally && tally->property("counted").toBool()) {
            CheckCounter("the results' energy", tally->property("currentEnergy").toString(), energy);
        }
    }

    static int PreviewedCost() {
        const auto* menu = qobject_cast<matchmaking::FightingMenuController*>(engine::Scenes::Find("FightingMenu"));
        // Once the match is ready the cost is spent, and what the fight leaves is what the player holds.
        if (engine::Scenes::Find("VSScreen")) return 0;
        const std::string chosen = menu ? menu->property("chosenMode").toString().toStdString() : "";
        for (const fight::FightModeConfig& mode : shell::GameConfig::FightingModes().Modes) {
            if (mode.nameKey != chosen) continue;
            const bool atTournament = menu->CurrentPanel() == matchmaking::FightingMenuController::Panel::Tournament;
            return !mode.isEvent() || atTournament ? mode.energyRequiredToFight : 0;
        }
        return 0;
    }

    void CheckCounter(const std::string& counter, const QString& shown, int expected) {
        if (shown.isEmpty()) return;  // Covered by what is in front of it.
        ++_energyLooks;
        const double now = engine::Time::GameTime();
        if (shown == QString::number(expected)) {
            _wrongSince.erase(counter);
            return;
        }
        const double since = _wrongSince.try_emplace(counter, now).first->second;
        if (now - since > kCountingSeconds) {
            ADD_FAILURE() << counter << " shows " << shown.toStdString() << " where it should show " << expected
                          << ", of a balance of " << player::PlayerProfile::Instance()->Energy() << " on "
                          << fmt::format("{}", fmt::join(_game.Scenes(), ", "));
            _wrongSince.erase(counter);
        }
    }

    /// The fight's top bar shows the opponent that the versus screen showed.
    void LookAtOpponentsFace() {
        if (engine::Scenes::Find("VSScreen")) {
            const auto sides = support::VisibleItems("remoteSide");
            if (!sides.empty()) _versusFace = AvatarOf(sides.front()->findChild<social::BasicPlayerDataPresenter*>());
        }
        QQuickItem* fight = engine::Scenes::Find("ChampionshipScene");
        if (!fight || _versusFace.isEmpty() || engine::Scenes::Find("VSScreen")) return;
        for (const auto* side : fight->findChildren<fight::PlayerUIController*>()) {
            if (!side->property("mirrored").toBool()) continue;
            const QString face = AvatarOf(side->property("playerPanel").value<social::BasicPlayerDataPresenter*>());
            if (face.isEmpty()) continue;
            EXPECT_EQ(face.toStdString(), _versusFace.toStdString()) << "the opponent's face in the fight";
            ++_faceComparisons;
            _versusFace.clear();
        }
    }

    /// Each fight is followed from its scene: its K.O. banner, and the cards that the player uses.
    void FollowTheFight() {
        QQuickItem* fight = engine::Scenes::Find("ChampionshipScene");
        if (!fight || fight == _fight) return;
        _fight = fight;
        if (auto* step = fight->findChild<FightingStepController*>()) {
            QObject::connect(step, &FightingStepController::feedbackChanged, &_owner,
                             [this, step] { OnFeedback(*step); });
        }
    }

    /// The K.O. banner stands over the last blow: whoever it shows falling has no health left once it goes.
    void OnFeedback(const FightingStepController& step) {
        const bool knockOut = step.property("feedback").toString() == "KnockOut";
        if (knockOut) {
            ++_knockOuts;
            _fallingHealth = step.property("localScores").toBool() ? "opponentHealth" : "health";
        } else if (!_fallingHealth.empty()) {
            const auto healths = support::VisibleItems(_fallingHealth);
            if (!healths.empty()) {
                EXPECT_EQ(healths.front()->property("text").toString().toStdString(), "0")
                    << "the health of whoever the K.O. banner showed falling, once it goes";
            }
            _fallingHealth.clear();
        }
    }

    const support::Driver& _game;
    QObject _owner;
    std::map<std::string, double> _wrongSince;
    QString _versusFace;
    QPointer<QQuickItem> _fight;
    std::string _fallingHealth;
    int _energyLooks = 0;
    int _faceComparisons = 0;
    int _knockOuts = 0;
};

TEST(Tutorial, ShowsTheNewPlayerOneEnergyOneOpponentAndAKnockOutThatLands) {
    support::Driver game;
    support::Newcomer player(game);
    FightSight sight(game);
    player.PlayTheTutorialUntil([&] {
        sight.Look();
        return player::PlayerProfile::Instance()->TriggersCounter()["Ftue.ChapterDone"] > 0;
    });
    sight.ExpectAllLookedAt();
}

}  // namespace
