/*
 * Declares the information screen, which takes a room from its model, keeps the title, description
 * and picture as texts for QML, and leaves the figures to a `RoomInfoUI`.
 */
#pragma once

#include "building/room_screens/RoomInfoModel.h"
#include "building/room_screens/RoomInfoUI.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Describes a room at its present level.
class RoomInfoSceneController : public tools::SceneControllerOf<RoomInfoModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::RoomInfoUI* roomUI MEMBER roomUI REQUIRED)
    Q_PROPERTY(QString roomTitle MEMBER _roomTitle NOTIFY shown)
    Q_PROPERTY(QString about MEMBER _about NOTIFY shown)
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY shown)

public:
    engine::Routine InitializeScene() override;

signals:
    // The shared change signal of the three texts, which are set together.
    void shown();

private:
    // Supplied by QML as a required property.
    RoomInfoUI* roomUI = nullptr;
    QString _roomTitle;
    QString _about;
    QString _picture;
};

}  // namespace building
