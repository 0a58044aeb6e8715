#pragma once

#include "engine/core/Component.h"
#include "progression/rewards/Reward.h"

namespace progression {

/// One granted reward as the reveal screen shows it. This class serves rewards that need only an amount.
class RewardRevealItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quantity READ Quantity NOTIFY changed)
    Q_PROPERTY(QString amountText READ AmountText NOTIFY changed)
    /// The amount was multiplied, and is shown in the bonus colour.
    Q_PROPERTY(bool isBonus READ IsBonus NOTIFY changed)
    Q_PROPERTY(QString rewardName MEMBER _rewardName NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER _caption NOTIFY changed)
    Q_PROPERTY(QString imageKey MEMBER _imageKey NOTIFY changed)
    /// Its place in the row, by which the items appear one after another.
    Q_PROPERTY(int order MEMBER _order NOTIFY changed)

public:
    /// The key of the template that shows this reward; empty for a reward that is never shown.
    static std::string TemplateKey(const Reward& reward);
    /// Null, with an error log, when the template is missing.
    static RewardRevealItem* Create(const Reward& reward, QQuickItem* parent, int order = 0);

    void Init(const Reward& reward);

signals:
    void changed();

protected:
    virtual void InitSpecializedData(const Reward&) {}
    /// The reward's own picture wins over `imageKey`.
    void Describe(const std::string& name, const std::string& imageKey);

    QString _caption;

private:
    int Quantity() const { return _reward.Qty; }
    QString AmountText() const { return _reward.HasAmount() ? QStringLiteral("x%1").arg(_reward.Qty) : QString(); }
    bool IsBonus() const { return _reward.displayBonusColor; }

    Reward _reward;
    QString _rewardName;
    QString _imageKey;
    int _order = 0;
};

}  // namespace progression
