/*
 * Reads the tips once in Awake, then shows them in a coroutine that NextTip can restart.
 */
#include "shell/loading/LoadingTipsHandler.h"

#include "engine/assets/Assets.h"

namespace shell {

void LoadingTipsHandler::Awake() {
    _config = engine::Assets::Read<LoadingTipsConfig>("LoadingTipsConfig");
}

void LoadingTipsHandler::NextTip() {
    // Without this, a second loop would run beside the first and both would change the same
    // widgets.
    StopAllCoroutines();
    StartCoroutine(ShowTips());
}

engine::Routine LoadingTipsHandler::ShowTips() {
    while (!_config.Entries.empty()) {
        const TipEntry& tip = _config.GetRandomEntry();
        _text->SetTextKey(tip.EntryLocKey);
        _supportImage->SetKey(tip.SupportImage);
        _supportImage->SetActive(!tip.SupportImage.empty());
        co_await engine::Seconds(_entryDuration);
    }
}

}  // namespace shell
