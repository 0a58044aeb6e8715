#include "tools/text/GetDialogue.h"

#include "engine/assets/Texts.h"
#include "engine/widgets/Label.h"
#include "tools/text/DialogueManager.h"

namespace tools {

void GetDialogue::Start() {
    if (auto* label = qobject_cast<engine::Label*>(parentItem())) {
        label->SetText(_dialogueKey == u"ISOCode" ? engine::Texts::Language() : Text(_dialogueKey.toStdString()));
    }
}

}  // namespace tools
