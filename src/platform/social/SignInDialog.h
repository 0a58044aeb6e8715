#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace platform {

/// The dialogue of a sign-in stand-in. It asks for no password, and a development build can make it fail.
class SignInDialog : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The stem of its text keys.
    Q_PROPERTY(QString service MEMBER _service NOTIFY serviceChanged)
    /// Only a development build offers the switch that makes the sign-in fail; players never see it.
    Q_PROPERTY(bool canFail READ CanFail CONSTANT)

public:
    enum class Outcome { Accepted, Cancelled, Failed };

    /// Answers in a later frame, unless `owner` has gone.
    static void Ask(const QObject* owner, const QString& service, std::function<void(Outcome)> onAnswer);

    Q_INVOKABLE void Accept() { Finish(Outcome::Accepted); }
    Q_INVOKABLE void Cancel() { Finish(Outcome::Cancelled); }
    Q_INVOKABLE void Fail() {
        if (CanFail()) Finish(Outcome::Failed);
    }
    static bool CanFail();

signals:
    void serviceChanged();

private:
    void Finish(Outcome outcome);

    QString _service;
    std::function<void(Outcome)> _onAnswer;
};

}  // namespace platform
