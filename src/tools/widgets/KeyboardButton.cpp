/*
 * Opens a hidden input field on a tap and passes on its text when submitted.
 */
#include "tools/widgets/KeyboardButton.h"

namespace tools {

void KeyboardButton::Awake() {
    _screenKeyboard->setVisible(false);
    _screenKeyboard->onSubmit.Subscribe(this, [this](const std::string& text) {
        // Hidden before the event, so a listener that opens the keyboard again does not have it
        // closed afterwards.
        _screenKeyboard->setVisible(false);
        OnEndEdit(text);
    });
}

void KeyboardButton::OpenKeyboard() {
    // A tap while it is open must not erase what has been typed.
    if (_screenKeyboard->isVisible()) {
        return;
    }
    _screenKeyboard->SetText("");
    _screenKeyboard->SetCharacterLimit(std::max(_characterLimit, 0));
    _screenKeyboard->setProperty("keyboardHints", _keyBoardType | (_autoCorrection ? 0 : Qt::ImhNoPredictiveText) |
                                                      (_multiline ? Qt::ImhMultiLine : 0));
    _screenKeyboard->setProperty("secure", _secure);
    _screenKeyboard->setVisible(true);
    emit _screenKeyboard->pressed();  // Its look takes the keyboard on a press.
}

}  // namespace tools
