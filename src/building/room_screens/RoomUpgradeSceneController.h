#pragma once

#include "building/room_screens/RoomInfoUI.h"
#include "building/room_screens/RoomUpgradeSceneModel.h"
#include "engine/widgets/Button.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Compares a room's level with the next one and offers the upgrade. The room does the paying.
class RoomUpgradeSceneController : public tools::SceneControllerOf<RoomUpgradeSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::RoomInfoUI* currentLevel MEMBER _currentLevel REQUIRED)
    Q_PROPERTY(building::RoomInfoUI* nextLevel MEMBER _nextLevel REQUIRED)
    Q_PROPERTY(engine::Button* levelUpButton MEMBER _levelUpButton REQUIRED)
    Q_PROPERTY(QString roomTitle MEMBER _roomTitle NOTIFY shown)
    Q_PROPERTY(QString time MEMBER _time NOTIFY shown)
    Q_PROPERTY(int cost MEMBER _costValue NOTIFY shown)
    Q_PROPERTY(QString staffNote MEMBER _staffNote NOTIFY shown)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    Q_INVOKABLE void Accept();

signals:
    void shown();

private:
    void ConfigureLevel();
    void CheckForLevelUpButton();
    /// What becomes of the students at work: the upgrade sends them home, paid for what they have made.
    QString StaffNote() const;

    RoomInfoUI* _currentLevel = nullptr;
    RoomInfoUI* _nextLevel = nullptr;
    engine::Button* _levelUpButton = nullptr;
    QString _roomTitle;
    QString _time;
    QString _staffNote;
    int _costValue = 0;
};

}  // namespace building
