#pragma once

#include "engine/core/Component.h"

namespace tools {

/// Inside a label: gives it a looked-up text when it starts.
class GetDialogue : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dialogueKey MEMBER _dialogueKey REQUIRED)

protected:
    void Start() override;

private:
    QString _dialogueKey;
};

/// The same, except that the id "ISOCode" gives the current language's code.
class I18nTextMeshTranslator : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textId MEMBER _textId REQUIRED)

protected:
    void Start() override;

private:
    QString _textId;
};

}  // namespace tools
