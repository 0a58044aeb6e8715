/*
 * Turns a pack's format record into the properties its QML template shows, and plays the burst
 * that its owner waits for before revealing the cards.
 */
#include "progression/packs/RewardRevealItemCardGacha.h"

#include "tools/text/DialogueManager.h"

namespace progression {

void RewardRevealItemCardGacha::Init(const CardGachaColorFormat* format) {
    _packName = QString::fromStdString(tools::Text(format ? "Pack." + format->context : "Pack.Default"));
    // The picture and colours are written only with a format, so the template's own values survive
    // a null one.
    if (format) {
        _pictureKey = QString::fromStdString(format->picture);
        _firstColor = QColor(format->firstColor.c_str());
        _secondColor = QColor(format->secondColor.c_str());
    }
    emit changed();
}

engine::Routine RewardRevealItemCardGacha::BurstOpen() {
    _animator->SetTrigger("Pressed");
    // The wait is as long as the named state, so the caller resumes when the burst has played.
    co_await engine::Seconds(_animator->StateLength("CardPackPressed"));
}

}  // namespace progression
