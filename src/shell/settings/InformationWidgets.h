#pragma once

#include "engine/core/Component.h"

namespace shell {

/// Inside a label: shows the game's version.
class GameVersionUIHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Inside a label: shows the player's backend id, as soon as it is known.
class PlayerIDUIHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void SetDataToLabel();
};

/// Inside a button: a tap opens the link.
class OpenLink : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url REQUIRED)

protected:
    void Awake() override;

private:
    void OpenUrl();

    QString _url;
};

}  // namespace shell
