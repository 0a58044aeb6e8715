#pragma once

#include <QColor>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "player/state/CardState.h"

namespace player {
struct StaffState;
}

namespace fight {

class FightCard;
struct CardData;
struct CompleteCardState;

/// What the face of one card shows, wherever a card appears. It may be set up again with another card.
class CardUIPresenter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cardName MEMBER _cardName NOTIFY faceChanged)
    Q_PROPERTY(QString typeIcon MEMBER _cardType NOTIFY faceChanged)
    Q_PROPERTY(QString classIcon MEMBER _classIcon NOTIFY faceChanged)
    Q_PROPERTY(QString movePicture MEMBER _fightMove NOTIFY faceChanged)
    Q_PROPERTY(QString cardBack MEMBER _cardBack NOTIFY faceChanged)
    Q_PROPERTY(QColor classColor MEMBER _classColor NOTIFY faceChanged)
    Q_PROPERTY(QColor effectColor MEMBER _effectColor NOTIFY faceChanged)
    Q_PROPERTY(bool wild MEMBER _wild NOTIFY faceChanged)
    Q_PROPERTY(bool exclusive MEMBER _exclusive NOTIFY faceChanged)
    Q_PROPERTY(bool damageBonifier MEMBER _damageBonifierIcon NOTIFY faceChanged)
    Q_PROPERTY(bool negated MEMBER _negateCardFeedback NOTIFY faceChanged)
    Q_PROPERTY(int duration MEMBER _cardDuration NOTIFY faceChanged)
    Q_PROPERTY(int levelPips MEMBER _levelIndicators NOTIFY faceChanged)
    Q_PROPERTY(int value MEMBER _cardValue NOTIFY valuesChanged)
    Q_PROPERTY(int cost MEMBER _cardEnergy NOTIFY valuesChanged)
    Q_PROPERTY(Feedback valueFeedback MEMBER _valueFeedback NOTIFY valuesChanged)
    Q_PROPERTY(Feedback costFeedback MEMBER _costFeedback NOTIFY valuesChanged)
    Q_PROPERTY(Progress progress MEMBER _progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText MEMBER _upgradeProgressLabel NOTIFY progressChanged)
    Q_PROPERTY(float progressFill MEMBER _progressFill NOTIFY progressChanged)

public:
    /// How a number compares with the card's own, from its owner's point of view.
    enum class Feedback { Neutral, Positive, Negative };
    Q_ENUM(Feedback)
    /// Which of the owned-card elements shows.
    enum class Progress { NotOwned, Duplicates, LevelUp, MaxLevel };
    Q_ENUM(Progress)

    explicit CardUIPresenter(QQuickItem* parent = nullptr);

    /// The card's own numbers, with the damage bonus of `staff` when one is given. `cardBack` is a picture key.
    void Setup(const CardData& data, const player::CardState& state, const std::string& cardBack = {},
               const player::StaffState* staff = nullptr);
    /// Also shows how far the card is from its next level.
    void Setup(const CardData& data, const CompleteCardState& state, const std::string& cardBack = {},
               const player::StaffState* staff = nullptr);
    void Setup(const FightCard& card, const std::string& cardBack);

    /// The numbers as the fight has changed them.
    void SetCardValuesAndLabelColors(const FightCard& card);
    void SetUpgradeProgressBar(float amount, float nextUpgrade);
    void DisplayNegateFeedback();
    /// Blanks the face.
    void ResetCard();

signals:
    void faceChanged();
    void valuesChanged();
    void progressChanged();
    void levelUpTapped();

private:
    void SetupFace(const CardData& data, const player::CardState& state, const std::string& cardBack, int bonus);
    void SetValues(int value, Feedback valueFeedback, int cost, Feedback costFeedback);
    void SetCardClassColor();

    std::optional<player::CardState> _state;
    QString _cardName;
    QString _cardType;
    QString _classIcon;
    QString _fightMove;
    QString _cardBack;
    QColor _classColor = Qt::white;
    QColor _effectColor = Qt::white;
    bool _wild = false;
    bool _exclusive = false;
    bool _damageBonifierIcon = false;
    bool _negateCardFeedback = false;
    int _cardDuration = 0;
    int _levelIndicators = 0;
    int _cardValue = 0;
    int _cardEnergy = 0;
    Feedback _valueFeedback = Feedback::Neutral;
    Feedback _costFeedback = Feedback::Neutral;
    Progress _progress = Progress::NotOwned;
    QString _upgradeProgressLabel;
    float _progressFill = 0;
};

}  // namespace fight
