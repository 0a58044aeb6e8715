#include "tools/text/GetDialogue.h"

#include "engine/assets/Texts.h"
#include "engine/widgets/Label.h"
#include "tools/text/DialogueManager.h"

namespace tools {
namespace {

void WriteInParentLabel(const QQuickItem& component, const std::string& text) {
    if (auto* label = qobject_cast<engine::Label*>(component.parentItem())) {
        label->SetText(text);
    }
}

}  // namespace

void GetDialogue::Start() {
    WriteInParentLabel(*this, Text(_dialogueKey.toStdString()));
}

void I18nTextMeshTranslator::Start() {
    WriteInParentLabel(*this, _textId == u"ISOCode" ? engine::Texts::Language() : Text(_textId.toStdString()));
}

}  // namespace tools
