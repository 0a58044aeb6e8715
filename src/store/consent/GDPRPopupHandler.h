#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "tools/services/Singleton.h"

namespace store {

/// The privacy notice of the first scene. It records nothing itself.
class GDPRPopupHandler : public engine::Component, public tools::Singleton<GDPRPopupHandler> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing MEMBER _showing NOTIFY changed)

public:
    void DisplayGDPR(std::function<void()> onComplete);

    Q_INVOKABLE void OnContinue();
    Q_INVOKABLE void ShowPrivacy();
    Q_INVOKABLE void ShowTOS();

signals:
    void changed();

private:
    bool _showing = false;
    std::function<void()> _onComplete;
};

}  // namespace store
