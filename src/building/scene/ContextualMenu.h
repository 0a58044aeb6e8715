#pragma once

#include "engine/animator/Animator.h"
#include "tools/events/GameTriggerBase.h"

namespace building {

class RoomController;

/// The actions of the selected room. All input is blocked while it slides in or out.
class ContextualMenu : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QString roomTitle MEMBER _roomTitle NOTIFY changed)
    /// From the start of its opening to the end of its closing.
    Q_PROPERTY(bool up MEMBER _up NOTIFY changed)

public:
    /// Waits for another room's menu to finish closing.
    void OpenContextualMenu(RoomController* room);
    void CloseContextualMenu();

    Q_INVOKABLE void OpenInfoPopUp();
    Q_INVOKABLE void AddStaff();
    Q_INVOKABLE void Rush();
    Q_INVOKABLE void Upgrade();
    Q_INVOKABLE void AssignSkin();

signals:
    void changed();

protected:
    void Awake() override;

private:
    engine::Routine OpenContextualMenuRoutine(QPointer<RoomController> room);
    engine::Routine CloseRoutine();
    engine::Wait Play(const char* trigger, const char* state);

    engine::Animator* _animator = nullptr;
    QString _roomTitle;
    bool _up = false;
    QPointer<RoomController> _currentRoom;
    engine::RoutineHandle _opening;
    tools::GameTriggerBase _closeMenuTrigger;
};

}  // namespace building
