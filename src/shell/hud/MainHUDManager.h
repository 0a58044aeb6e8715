#pragma once

#include "engine/core/Component.h"
#include "tools/services/Singleton.h"

namespace shell {

/// The shortcut buttons of the home and building screens. It lives with its scene.
class MainHUDManager : public engine::Component, public tools::Singleton<MainHUDManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* starterPackBtn MEMBER _starterPackBtn)
    Q_PROPERTY(QQuickItem* seasonPassBtn MEMBER _seasonPassBtn)

public:
    Q_INVOKABLE void OpenStore();
    Q_INVOKABLE void GoToVIP();
    Q_INVOKABLE void GoToDeck();
    Q_INVOKABLE void GoToSeasonPass();
    /// With `studentSelection` it opens at the choice of the pack's student.
    Q_INVOKABLE void DisplayStarterPack(bool studentSelection);

protected:
    void Awake() override;

private:
    QQuickItem* _starterPackBtn = nullptr;
    QQuickItem* _seasonPassBtn = nullptr;
};

}  // namespace shell
