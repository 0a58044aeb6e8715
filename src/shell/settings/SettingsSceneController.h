#pragma once

#include "tools/scenes/SceneController.h"

namespace shell {

/// The settings pop-up. Most of its work is done by the switches and support widgets on it.
class SettingsSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    /// Opened over a fight, it offers to leave the match in place of the code and the help.
    Q_PROPERTY(bool inMatch READ InMatch CONSTANT)
    Q_PROPERTY(QString privacyUrl READ PrivacyUrl CONSTANT)
    Q_PROPERTY(QString termsUrl READ TermsUrl CONSTANT)

public:
    /// Until the first chapter is complete, only says so.
    Q_INVOKABLE void TryOpenCodeInput();
    Q_INVOKABLE void ReturnToLobby();

private:
    static bool InMatch();
    static QString PrivacyUrl();
    static QString TermsUrl();
};

/// Hides its children in deck practice and friend fights.
class ShowInfoButtons : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

}  // namespace shell
