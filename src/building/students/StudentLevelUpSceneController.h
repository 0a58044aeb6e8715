#pragma once

#include "building/students/StaffUpgradeUI.h"
#include "building/students/StudentLevelUpModel.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Button.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Compares a student's level with the next one and sells it, once per opening.
class StudentLevelUpSceneController : public tools::SceneControllerOf<StudentLevelUpModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::StaffUpgradeUI* currentLevel MEMBER _currentLevel REQUIRED)
    Q_PROPERTY(building::StaffUpgradeUI* nextLevel MEMBER _nextLevel REQUIRED)
    /// The two that the animation brings in after the level-up.
    Q_PROPERTY(building::StaffUpgradeUI* currentLevelDuplicate MEMBER _currentLevelDuplicate REQUIRED)
    Q_PROPERTY(building::StaffUpgradeUI* nextLevelDuplicate MEMBER _nextLevelDuplicate REQUIRED)
    Q_PROPERTY(engine::Button* levelUpButton MEMBER _levelUpButton REQUIRED)
    Q_PROPERTY(engine::Animator* levelUpAnimator MEMBER _levelUpAnimator REQUIRED)
    Q_PROPERTY(QString staffName MEMBER _staffName NOTIFY shown)
    Q_PROPERTY(QString portrait MEMBER _portrait NOTIFY shown)
    /// The belt follows a level-up made here, as it does on every other screen.
    Q_PROPERTY(QColor portraitBelt MEMBER _portraitBelt NOTIFY beltChanged)
    Q_PROPERTY(int cost MEMBER _costValue NOTIFY shown)
    Q_PROPERTY(bool lacksExperience MEMBER _lacksExperience NOTIFY shown)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;

    Q_INVOKABLE void LevelUp();
    /// For the end of the level-up's animation.
    Q_INVOKABLE void EnableBackButton();

signals:
    void shown();
    void beltChanged();

protected:
    void OnDestroy() override;

private:
    void ConfigureLevel();
    void CheckForLevelUpButton();
    void ShowBelt(const player::StaffState& student);

    StaffUpgradeUI* _currentLevel = nullptr;
    StaffUpgradeUI* _nextLevel = nullptr;
    StaffUpgradeUI* _currentLevelDuplicate = nullptr;
    StaffUpgradeUI* _nextLevelDuplicate = nullptr;
    engine::Button* _levelUpButton = nullptr;
    engine::Animator* _levelUpAnimator = nullptr;
    QString _staffName;
    QString _portrait;
    QColor _portraitBelt = Qt::white;
    int _costValue = 0;
    bool _lacksExperience = false;
    bool _holdsBackKey = false;
};

}  // namespace building
