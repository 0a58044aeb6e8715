#pragma once

#include <string>

#include "engine/core/Component.h"

namespace social {

/// Checks a name, sends it to the backend and tells the player why it was refused.
class PlayerNameHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minCharLimit MEMBER _minCharLimit)

public:
    bool ValidateName(const std::string& name) const;
    /// Ignored while a name is on its way or its refusal is shown.
    void ValidateAndSendName(const std::string& name);

protected:
    void Awake() override;

private:
    /// Every refusal of the game's own reads as an offensive name, and every one of the backend as a taken name.
    void OnInvalidName(bool badWord);

    int _minCharLimit = 1;
    bool nameSent = false;
};

}  // namespace social
