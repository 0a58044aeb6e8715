#pragma once

#include "engine/animator/Animator.h"
#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

namespace social {

/// Logs in to the social network, or out of it, and shows which of the two a tap will do.
class FacebookLoginButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(engine::Label* loginStatusText MEMBER _loginStatusText REQUIRED)

public:
    Q_INVOKABLE void ChangeLoginState();

    engine::Event<> OnLoginSuccessEvent;
    engine::Event<> OnLoginCancelledEvent;

protected:
    void OnEnable() override { ShowState(); }
    void Update() override;

private:
    void ShowState();

    engine::Animator* _animator = nullptr;
    engine::Label* _loginStatusText = nullptr;
    bool _isLogged = false;
};

}  // namespace social
