/*
 * Sends one friend request at a time from an input field, with the scene calling the invokable
 * methods and the error label showing what went wrong.
 */
#pragma once

#include <string>

#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "tools/scenes/SceneController.h"

namespace social {

/// Sends a friend request to a typed id or name.
class InviteFriendPopUpController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::InputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(engine::Label* errorMessageLabel MEMBER _errorMessageLabel REQUIRED)

public:
    // These are text keys: ShowError passes them to SetTextKey, so they are not shown as they
    // stand.
    static constexpr const char* error_message_invalid_user = "Common.InvalidUser";
    static constexpr const char* error_message_pending_response = "FriendRequest.Pending";
    static constexpr const char* error_message_too_many_waiting = "FriendRequest.TooManyWaiting";
    static constexpr const char* error_message_already_friends = "FriendRequest.AlreadyFriends";
    static constexpr const char* error_message_try_again_later = "Error.TryAgainLater";
    static constexpr const char* error_message_max_friends_reached = "FriendRequest.MaxFriendsReached";

    Q_INVOKABLE void SendFriendRequest();
    Q_INVOKABLE void ClearInputField() { _inputField->SetText(""); }
    // Hides the last error, so it does not stand beside text it was not about.
    Q_INVOKABLE void OnValueChanged() { _errorMessageLabel->SetActive(false); }
    Q_INVOKABLE void CloseInviteFriendPopUpScene() { Close(); }

protected:
    void OnDestroy() override;

private:
    // Both routines take their strings by value, since the caller's local text is gone before they
    // finish.
    engine::Routine Invite(std::string typed);
    engine::Routine Send(std::string receiver, std::string typed, bool mayBeAName);
    void ShowError(const char* key);

    engine::InputField* _inputField = nullptr;
    engine::Label* _errorMessageLabel = nullptr;
    // Set by SendFriendRequest. It blocks a second attempt and tells OnDestroy whether the overlay
    // is still up.
    engine::RoutineHandle _invitation;
};

}  // namespace social
