#pragma once

#include <QQmlComponent>
#include <vector>

#include "engine/sound/Sound.h"
#include "engine/tweens/Tween.h"
#include "fight/tally/FightingTallyModel.h"
#include "tools/scenes/SceneController.h"

namespace engine {
class Animator;
}
namespace matchmaking {
class TallyAdReward;
}
namespace player {
struct StaffState;
class StaffUIPresenter;
}  // namespace player
namespace social {
class PlayerProfileLeague;
}

namespace fight {

/// The results screen. It counts up what a fight has paid, offers to multiply that for an advert, and hands over to
/// the stamp card.
class FightingTallyController : public tools::SceneControllerOf<FightingTallyModel> {
    Q_OBJECT
    QML_ELEMENT
    /// Its state "FighterTallyIn" calls the counting steps below.
    Q_PROPERTY(engine::Animator* entrance MEMBER _entrance REQUIRED)
    Q_PROPERTY(QQuickItem* resultsContainer MEMBER _resultsContainer REQUIRED)
    Q_PROPERTY(matchmaking::TallyAdReward* stampCard MEMBER _stampCard REQUIRED)
    Q_PROPERTY(player::StaffUIPresenter* student MEMBER _student REQUIRED)
    Q_PROPERTY(social::PlayerProfileLeague* league MEMBER _league REQUIRED)
    Q_PROPERTY(QQuickItem* cardContainer MEMBER _cardContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER _cardTemplate REQUIRED)
    /// The key of the sound whose pitch follows a count.
    Q_PROPERTY(QString countSound MEMBER _countSoundKey REQUIRED)
    /// What does not change while the screen is open: see Summary. Documents read its keys, which no type names.
    Q_PROPERTY(QVariant summary READ Summary NOTIFY summaryChanged)
    Q_PROPERTY(QString cash MEMBER _cash NOTIFY countsChanged)
    Q_PROPERTY(QString energy MEMBER _energy NOTIFY countsChanged)
    Q_PROPERTY(QString currentEnergy MEMBER _currentEnergy NOTIFY countsChanged)
    Q_PROPERTY(QString stars MEMBER _stars NOTIFY countsChanged)
    Q_PROPERTY(bool showStats MEMBER _showStats NOTIFY changed)
    Q_PROPERTY(bool showMultiplier MEMBER _showMultiplier NOTIFY changed)
    Q_PROPERTY(bool nextLeagueReached MEMBER _nextLeagueReached NOTIFY changed)
    /// The counting is over, whether it ran its course or was skipped.
    Q_PROPERTY(bool counted MEMBER _counted NOTIFY changed)
    /// Opened again after the advert, the screen counts on from what the player has already seen.
    Q_PROPERTY(bool countsOn READ CountsOn NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    /// Skips the counting or, after it, continues.
    void OnBack() override;

    Q_INVOKABLE void OnTallyContinue();
    bool CountsOn() const { return Model() && Model()->adRewardsMultiplied; }
    Q_INVOKABLE void SkipTallyAnimation();
    Q_INVOKABLE void ShowStats() { setProperty("showStats", true); }
    Q_INVOKABLE void ShowCards() { setProperty("showStats", false); }
    Q_INVOKABLE void GoToLevelUp();

    // The counting steps, each over `seconds`.
    Q_INVOKABLE void TweenCash(float seconds);
    Q_INVOKABLE void TweenEnergy(float seconds);
    Q_INVOKABLE void TweenCurrentEnergyValue(float seconds);
    Q_INVOKABLE void TweenMultiplierLabels();
    Q_INVOKABLE void TweenStars(float seconds);
    Q_INVOKABLE void TweenXP(float seconds);
    Q_INVOKABLE void TweenLeague(float seconds);
    Q_INVOKABLE void CheckNextLeague();
    Q_INVOKABLE void ShowCardRewardValues(float seconds);
    /// Only the first call of an opening counts.
    Q_INVOKABLE void EndTally();

signals:
    void summaryChanged();
    void countsChanged();
    void changed();

private:
    QVariantMap Summary() const;
    const player::StaffState& Student() const;
    /// Where the student's bar and the league's start counting from.
    int XPBeforeCount() const;
    int LeagueBeforeCount() const;
    void ShowXP(float xp);
    void Count(const char* property, int from, int to, float seconds);
    void PlayCountSound(int change, float seconds);

    void ShowWatchAnAdPopup();
    engine::Routine WatchAdvert();
    void ContinueAndShowToStampsScreen();

    engine::Animator* _entrance = nullptr;
    QQuickItem* _resultsContainer = nullptr;
    matchmaking::TallyAdReward* _stampCard = nullptr;
    player::StaffUIPresenter* _student = nullptr;
    social::PlayerProfileLeague* _league = nullptr;
    QQuickItem* _cardContainer = nullptr;
    QQmlComponent* _cardTemplate = nullptr;
    QString _countSoundKey;
    engine::SoundSource _countSound{engine::SoundBus::Effects};
    engine::Tween _pitch;
    std::vector<engine::Tween> _counts;

    QString _cash = QStringLiteral("0");
    QString _energy = QStringLiteral("0");
    QString _currentEnergy;
    QString _stars = QStringLiteral("0");
    bool _showStats = false;
    bool _showMultiplier = false;
    bool _nextLeagueReached = false;
    bool _counted = false;
    bool _ended = false;  // The tutorial, too, has finished with the tally.
    bool _continued = false;
};

}  // namespace fight
