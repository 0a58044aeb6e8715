/*
 * Keeps a login button in step with the Facebook login state and turns a tap into a login or a
 * logout. The state is polled in Update, so changes made elsewhere show up too.
 */
#include "social/sign_in/FacebookLoginButton.h"

#include "social/sign_in/FacebookManager.h"

namespace social {

void FacebookLoginButton::Update() {
    // Redraws only when the state differs from the one shown last.
    if (FacebookManager::Instance()->IsLoggedIn() != _isLogged) ShowState();
}

void FacebookLoginButton::ShowState() {
    _isLogged = FacebookManager::Instance()->IsLoggedIn();
    _loginStatusText->SetText(_isLogged ? FacebookManager::LogoutTextLocalized()
                                        : FacebookManager::LoginTextLocalized());
    _animator->SetBool("IsLoggedIn", _isLogged);
}

void FacebookLoginButton::ChangeLoginState() {
    auto* facebook = FacebookManager::Instance();
    if (facebook->IsLoggedIn()) {
        facebook->Logout();
        // A logout raises neither event; the label follows at the next Update.
        return;
    }
    const auto onLogin = [this] {
        spdlog::info("Facebook login succeeded.");
        OnLoginSuccessEvent();
    };
    const auto onCancel = [this] {
        spdlog::info("Facebook login cancelled.");
        OnLoginCancelledEvent();
    };
    // Both actions use this button and are kept until the login is answered, hence the Guard on
    // it.
    facebook->OnLoginClick(engine::Guard(this, onLogin), engine::Guard(this, onCancel));
}

}  // namespace social
