#pragma once

#include "engine/core/Component.h"

namespace tools {

/// The commands of a scene for trying translations out. It loads its two scenes outside the scene stack.
class ApplicationManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString controlsScene MEMBER _controlsScene)
    Q_PROPERTY(QString menuScene MEMBER _menuScene)

public:
    /// Reads the string tables again.
    Q_INVOKABLE void RefreshApplanga();
    Q_INVOKABLE void SelectLanguage(const QString& language);
    Q_INVOKABLE void LoadControlsScene();
    Q_INVOKABLE void LoadMenuScene();
    Q_INVOKABLE void Quit();

private:
    QString _controlsScene = "Controls";
    QString _menuScene = "DemoScene";
};

}  // namespace tools
