#pragma once

#include "engine/tweens/Tween.h"
#include "engine/widgets/PointerArea.h"

namespace fight {

/// The icon of one effect in a fighter's buff row. Several states of that effect add up in it.
class BuffIndicator : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a CardEffect.
    Q_PROPERTY(QString effect MEMBER effect NOTIFY effectChanged REQUIRED)
    Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)
    Q_PROPERTY(int currentValue MEMBER _currentValue NOTIFY changed)
    /// 0 for an effect that does not wear off.
    Q_PROPERTY(int turnsShown READ TurnsShown NOTIFY changed)

public:
    void Add(int effectValue, int turnsRemaining);
    void TurnOff();
    /// Ignored while an earlier pulse runs.
    void Pulse(bool hideAfterwards);
    Q_INVOKABLE QString Description() const;

    QString effect;

signals:
    void effectChanged();
    void changed();

private:
    QString ValueText() const;
    int TurnsShown() const;

    int _currentValue = 0;
    int _turnsRemaining = 0;
    engine::Tween _currentTween;
};

}  // namespace fight
