#pragma once

#include <string>

#include "engine/core/Component.h"
#include "protocol/backend/PlayFabError.h"

namespace social {

/// Checks a name, sends it to the backend and tells the player why it was refused.
class PlayerNameHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minCharLimit MEMBER _minCharLimit)

public:
    /// The text key that says why the game refuses a name before sending it; empty when it may be sent. The backend
    /// holds names to the same rules, and to the look of the names taken.
    std::string RefusalOf(const std::string& name) const;
    bool ValidateName(const std::string& name) const { return RefusalOf(name).empty(); }
    /// Ignored while a name is on its way or its refusal is shown.
    void ValidateAndSendName(const std::string& name);

protected:
    void Awake() override;

private:
    void OnInvalidName(const std::string& reasonKey);
    void OnInvalidName(const protocol::PlayFabError& error);

    int _minCharLimit = 1;
    bool nameSent = false;
};

}  // namespace social
