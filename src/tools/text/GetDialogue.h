#pragma once

#include "engine/core/Component.h"

namespace tools {

/// Inside a label: gives it a looked-up text when it starts. The key "ISOCode" gives the current language's code.
class GetDialogue : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dialogueKey MEMBER _dialogueKey REQUIRED)

protected:
    void Start() override;

private:
    QString _dialogueKey;
};

}  // namespace tools
