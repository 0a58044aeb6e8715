/*
 * Ties a student's portrait, tabs and upgrade flags together; the shared signal announces both
 * flags once UpdateStudentData has set them.
 */
#pragma once

#include "building/skins/StudentSkinsInfo.h"
#include "building/students/StudentDetailedInfo.h"
#include "building/students/StudentInfoModel.h"
#include "player/widgets/StaffUIPresenter.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// One owned student, with a tab of details and a tab of skins. It follows the student's progress while it is open.
class StudentInfoScreenController : public tools::SceneControllerOf<StudentInfoModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(player::StaffUIPresenter* staffPresenter MEMBER _staffPresenter REQUIRED)
    Q_PROPERTY(tools::TabHolder* tabsHolder MEMBER _tabsHolder REQUIRED)
    Q_PROPERTY(building::StudentDetailedInfo* detailsPage MEMBER _detailsPage REQUIRED)
    Q_PROPERTY(building::StudentSkinsInfo* skinsPage MEMBER _skinsPage REQUIRED)
    Q_PROPERTY(QQuickItem* newSkinNotif MEMBER _newSkinNotif REQUIRED)
    Q_PROPERTY(bool hasNextLevel MEMBER _hasNextLevel NOTIFY shown)
    Q_PROPERTY(bool canUpgrade MEMBER _canUpgrade NOTIFY shown)

public:
    engine::Routine InitializeScene() override;
    // Ends the subscription that InitializeScene makes.
    void OnExit() override;
    Q_INVOKABLE void GoToLevelUp();

signals:
    void shown();

private:
    // Needs the details page to have its student already.
    void UpdateStudentData();

    // This and the next four pointers are filled through the required properties and are used
    // without a null check.
    player::StaffUIPresenter* _staffPresenter = nullptr;
    tools::TabHolder* _tabsHolder = nullptr;
    StudentDetailedInfo* _detailsPage = nullptr;
    StudentSkinsInfo* _skinsPage = nullptr;
    QQuickItem* _newSkinNotif = nullptr;
    // Also guards GoToLevelUp, which does nothing at the top level.
    bool _hasNextLevel = false;
    // Says nothing about coins: the level-up screen checks the balance separately, so its button
    // can still be disabled.
    bool _canUpgrade = false;
};

}  // namespace building
