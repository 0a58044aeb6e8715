#pragma once

#include <QQmlComponent>

#include "tools/scenes/SceneController.h"

namespace progression {

/// The login calendar. The only way out is to claim the day.
class DailyRewardSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* daysContainer MEMBER _daysContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* dayTemplate MEMBER _dayTemplate REQUIRED)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnBack() override {}

private:
    QQuickItem* _daysContainer = nullptr;
    QQmlComponent* _dayTemplate = nullptr;
    bool _hasDayToClaim = false;
};

}  // namespace progression
