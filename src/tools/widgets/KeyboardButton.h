#pragma once

#include "engine/widgets/InputField.h"

namespace tools {

/// A button that opens a line to type in, and reports the text when the player confirms it.
class KeyboardButton : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    /// Hidden until the button is tapped.
    Q_PROPERTY(engine::InputField* screenKeyboard MEMBER _screenKeyboard REQUIRED)
    /// Negative for none.
    Q_PROPERTY(int characterLimit MEMBER _characterLimit)
    /// Of `Qt.InputMethodHints`, such as `Qt.ImhDigitsOnly`.
    Q_PROPERTY(int keyBoardType MEMBER _keyBoardType)
    Q_PROPERTY(bool autoCorrection MEMBER _autoCorrection)
    Q_PROPERTY(bool multiline MEMBER _multiline)
    /// Masks what is typed.
    Q_PROPERTY(bool secure MEMBER _secure)

public:
    engine::Event<const std::string&> OnEndEdit;

    Q_INVOKABLE void OpenKeyboard();

protected:
    void Awake() override;
    void Tapped() override { OpenKeyboard(); }

private:
    engine::InputField* _screenKeyboard = nullptr;
    int _characterLimit = -1;
    int _keyBoardType = Qt::ImhNone;
    bool _autoCorrection = false;
    bool _multiline = false;
    bool _secure = false;
};

}  // namespace tools
