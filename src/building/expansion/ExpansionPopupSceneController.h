/*
 * Gives the popup's QML three texts that refresh on one shared signal, and takes from it the
 * button that accepts the offer.
 */
#pragma once

#include "building/expansion/ExpansionPopupSceneModel.h"
#include "engine/widgets/Button.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Offers a new floor, with its price and its building time.
class ExpansionPopupSceneController : public tools::SceneControllerOf<ExpansionPopupSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* acceptButton MEMBER _acceptBtn REQUIRED)
    Q_PROPERTY(QString cost MEMBER _cost NOTIFY shown)
    Q_PROPERTY(QString time MEMBER _time NOTIFY shown)
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY shown)

public:
    engine::Routine InitializeScene() override;
    void Close() override;
    Q_INVOKABLE void Accept();

signals:
    void shown();

private:
    // QML must supply it, as the property is required, so InitializeScene() uses it without a null
    // check.
    engine::Button* _acceptBtn = nullptr;
    QString _cost;
    QString _time;
    QString _picture;
};

}  // namespace building
