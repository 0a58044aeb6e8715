#pragma once

#include "engine/animator/Animator.h"

namespace building {

/// One of the home screen's big buttons: a dojo, with its chapter's progress, or the fight, the deck or the store.
class HomeScreenDojoButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MainAccessScene mainAccessScene MEMBER _mainAccessScene NOTIFY changed REQUIRED)
    Q_PROPERTY(engine::Animator* buttonAnimator MEMBER _buttonAnimator NOTIFY changed REQUIRED)
    Q_PROPERTY(QString animationToWait MEMBER _animationToWait)
    Q_PROPERTY(float animationDelay MEMBER _animationDelay)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY changed)
    Q_PROPERTY(int missionsDone MEMBER _missionsDone NOTIFY changed)
    Q_PROPERTY(int missionsTotal MEMBER _missionsTotal NOTIFY changed)

public:
    /// The dojos have the numbers that they have in `StaffDojo`.
    enum MainAccessScene { None = 0, VantorZel = 1, SorelDo = 2, Fight = 3, Deck = 4, Store = 5 };
    Q_ENUM(MainAccessScene)

    /// The locked look is what keeps taps away; `OnTap` does not ask.
    void SetLocked(bool locked) { setProperty("locked", locked); }
    Q_INVOKABLE void OnTap();

signals:
    void changed();

protected:
    void Start() override;

private:
    engine::Routine OpenAfterAnimation();
    void Open();

    MainAccessScene _mainAccessScene = None;
    engine::Animator* _buttonAnimator = nullptr;
    QString _animationToWait = "MainAccessVantorImageTap";
    float _animationDelay = 0.25F;
    bool _locked = false;
    int _missionsDone = 0;
    int _missionsTotal = 0;
    engine::RoutineHandle _opening;
};

}  // namespace building
