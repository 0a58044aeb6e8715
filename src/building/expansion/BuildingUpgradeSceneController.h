/*
 * Ties an upgrade offer's model to its QML pop-up: QML supplies the pictures and the button, while
 * the texts go the other way and refresh on one signal.
 */
#pragma once

#include "building/expansion/BuildingUpgradeSceneModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Offers the next level of a piece of the shell, beside the installed one.
class BuildingUpgradeSceneController : public tools::SceneControllerOf<BuildingUpgradeSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* currentUpgradeImg MEMBER _currentUpgradeImg REQUIRED)
    Q_PROPERTY(engine::Picture* nextUpgradeImg MEMBER _nextUpgradeImg REQUIRED)
    Q_PROPERTY(engine::Button* acceptButton MEMBER _acceptBtn REQUIRED)
    Q_PROPERTY(QString title MEMBER _title NOTIFY shown)
    Q_PROPERTY(QString cost MEMBER _cost NOTIFY shown)

public:
    engine::Routine InitializeScene() override;
    // Adds the model's `OnClose` to the plain closing, so that leaving without accepting is
    // reported.
    void Close() override;
    Q_INVOKABLE void Accept();

signals:
    void shown();

private:
    // Null until QML assigns the required properties; `InitializeScene` uses all three.
    engine::Picture* _currentUpgradeImg = nullptr;
    engine::Picture* _nextUpgradeImg = nullptr;
    engine::Button* _acceptBtn = nullptr;
    QString _title;
    // Formatted for display; the comparison with the balance uses the model's number.
    QString _cost;
};

}  // namespace building
