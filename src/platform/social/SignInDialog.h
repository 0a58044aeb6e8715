#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace platform {

/// The dialogue of a sign-in stand-in. It asks for no password, and can be made to fail.
class SignInDialog : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The stem of its text keys.
    Q_PROPERTY(QString service MEMBER _service NOTIFY serviceChanged)

public:
    enum class Outcome { Accepted, Cancelled, Failed };

    /// Answers in a later frame, unless `owner` has gone.
    static void Ask(const QObject* owner, const QString& service, std::function<void(Outcome)> onAnswer);

    Q_INVOKABLE void Accept() { Finish(Outcome::Accepted); }
    Q_INVOKABLE void Cancel() { Finish(Outcome::Cancelled); }
    Q_INVOKABLE void Fail() { Finish(Outcome::Failed); }

signals:
    void serviceChanged();

private:
    void Finish(Outcome outcome);

    QString _service;
    std::function<void(Outcome)> _onAnswer;
};

}  // namespace platform
