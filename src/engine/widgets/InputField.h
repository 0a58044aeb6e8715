/*
 * Holds the typed text and tells QML by signals and C++ by events. Text from either side goes
 * through Write, so both hear of a change in the same way, the signal first.
 */
#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// One line of text that the player types. A tap gives it the keyboard.
class InputField : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text WRITE Write NOTIFY textChanged)
    Q_PROPERTY(QString placeholder MEMBER _placeholder NOTIFY placeholderChanged)
    /// 0 for none.
    Q_PROPERTY(int characterLimit MEMBER _characterLimit NOTIFY characterLimitChanged)

public:
    using Button::Button;

    std::string Text() const { return _text.toStdString(); }
    void SetText(std::string_view text) { Write(QString::fromUtf8(text.data(), std::ssize(text))); }
    std::string Placeholder() const { return _placeholder.toStdString(); }
    // Goes through the property system, which emits the change signal of a MEMBER property when
    // the value differs; assigning the field would leave the look unaware.
    void SetPlaceholder(const std::string& text) { setProperty("placeholder", QString::fromStdString(text)); }
    void SetCharacterLimit(int limit) { setProperty("characterLimit", limit); }

    /// The look calls it for the enter key.
    Q_INVOKABLE void Submit() {
        emit submitted();
        onSubmit(Text());
    }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

signals:
    void textChanged();
    void placeholderChanged();
    void characterLimitChanged();
    void submitted();

private:
    void Write(const QString& text) {
        // The same text again is silent, so a look that writes the text back when it hears
        // textChanged does not start a loop.
        if (std::exchange(_text, text) == text) return;
        emit textChanged();
        onValueChanged(Text());
    }

    QString _text;
    QString _placeholder;
    int _characterLimit = 0;
};

}  // namespace engine
