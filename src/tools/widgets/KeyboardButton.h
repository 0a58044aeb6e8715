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

public:
    engine::Event<const std::string&> OnEndEdit;

    Q_INVOKABLE void OpenKeyboard();

protected:
    void Awake() override;
    void Tapped() override { OpenKeyboard(); }

private:
    engine::InputField* _screenKeyboard = nullptr;
    int _characterLimit = -1;
};

}  // namespace tools
