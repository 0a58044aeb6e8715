#pragma once

#include "engine/animator/Animator.h"
#include "engine/widgets/Button.h"
#include "progression/packs/CardGachasColorFormat.h"

namespace progression {

/// One closed card pack.
class RewardRevealItemCardGacha : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    /// Has a state "CardPackPressed", entered by the trigger "Pressed".
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QString packName MEMBER _packName NOTIFY changed)
    Q_PROPERTY(QString pictureKey MEMBER _pictureKey NOTIFY changed)
    Q_PROPERTY(QColor firstColor MEMBER _firstColor NOTIFY changed)
    Q_PROPERTY(QColor secondColor MEMBER _secondColor NOTIFY changed)

public:
    /// Without a format the pack keeps the look of its template, and the default name.
    void Init(const CardGachaColorFormat* format);
    engine::Routine BurstOpen();

signals:
    void changed();

private:
    engine::Animator* _animator = nullptr;
    QString _packName;
    QString _pictureKey;
    QColor _firstColor;
    QColor _secondColor;
};

}  // namespace progression
