#pragma once

#include <QtQml/qqml.h>
#include <functional>

#include "engine/core/Component.h"

namespace platform {

enum class PermissionState { NotAsked, Granted, Denied, NeverAsk };

/// Stands in for a phone's storage permission, with a dialogue of our own. The answer is kept across runs.
class Permissions {
public:
    using Answer = std::function<void(PermissionState)>;

    static PermissionState State();
    static bool IsGranted() { return State() == PermissionState::Granted; }
    /// Shows the dialogue, unless the permission is granted or may not be asked for. Answers in a later frame.
    static void Request(const QObject* owner, Answer onAnswer);
    /// Stands in for the system's settings page: the game is paused while it shows, and resumed after.
    static void OpenSettings();
};

/// The dialogue behind Permissions.
class PermissionDialog : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSettingsPage MEMBER _isSettingsPage NOTIFY isSettingsPageChanged)

public:
    Q_INVOKABLE void Allow() { Finish(PermissionState::Granted); }
    Q_INVOKABLE void Deny() { Finish(_isSettingsPage ? Permissions::State() : PermissionState::Denied); }
    Q_INVOKABLE void NeverAsk() { Finish(PermissionState::NeverAsk); }

    Permissions::Answer onAnswer;

signals:
    void isSettingsPageChanged();

private:
    void Finish(PermissionState state);

    bool _isSettingsPage = false;
};

}  // namespace platform
