#pragma once

#include "building/layout/WorldObject.h"

namespace building {

class BuildingHandler;

/// The scaffolding above the top floor: the offer of a new floor, and then its timer.
class ExpansionFloorController : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool acceptArea MEMBER _acceptArea NOTIFY changed)
    Q_PROPERTY(bool timerArea MEMBER _timerArea NOTIFY changed)
    Q_PROPERTY(float timerFill MEMBER _timerFill NOTIFY changed)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY changed)

public:
    void Init(BuildingHandler* handler);
    void UpdateVisuals();

    Q_INVOKABLE void OpenPopup();
    Q_INVOKABLE void Rush();
    void RushCallback();

signals:
    void changed();

private:
    BuildingHandler* _handler = nullptr;
    bool _acceptArea = false;
    bool _timerArea = false;
    float _timerFill = 0;
    QString _timerText;
};

}  // namespace building
