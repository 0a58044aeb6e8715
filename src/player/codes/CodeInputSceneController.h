#pragma once

#include "engine/widgets/InputField.h"
#include "tools/scenes/SceneController.h"

namespace player {

/// Takes a promotional code, shows its rewards and then closes.
class CodeInputSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::InputField* codeField MEMBER _codeField REQUIRED)
    /// A request or its reveal is under way, and the pop-up can neither send nor be left.
    Q_PROPERTY(bool processing MEMBER _processing NOTIFY processingChanged)

public:
    void PostInitialization() override;
    void OnBack() override;
    Q_INVOKABLE void SendCode();

signals:
    void processingChanged();

private:
    void SetProcessing(bool processing);
    void OnCodeFail();

    engine::InputField* _codeField = nullptr;
    bool _processing = false;
};

}  // namespace player
