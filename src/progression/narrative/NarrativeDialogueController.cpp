/*
 * Shows dialogue steps by giving each speaker a portrait slot and updating the name and line.
 * ShowStep asks SlotFor for the slot, dims the neighbouring one when the side changes, and lets
 * Swap slide a different character in.
 */
#include "progression/narrative/NarrativeDialogueController.h"

#include <algorithm>

#include "progression/narrative/Narrative.h"

namespace progression {

void NarrativeDialogueController::Initialize(bool isFullScreen) {
    for (NarrativePortrait* slot : _charPortraits) {
        slot->Initialize(isFullScreen, _animTime);
        slot->SetActive(false);
    }
}

// Prefers a slot where the character has appeared, then one never used, then the active one. With
// A in slot 0 and B speaking in slot 1, a newcomer C replaces B.
int NarrativeDialogueController::SlotFor(const std::string& character) const {
    const auto first = [this](auto matches) { return std::ranges::find_if(_charPortraits, matches); };
    auto slot = first([&](const NarrativePortrait* portrait) { return portrait->isInHistory(character); });
    if (slot == _charPortraits.end())
        slot = first([](const auto* portrait) { return portrait->CurrentChar().empty(); });
    if (slot == _charPortraits.end()) slot = first(&NarrativePortrait::IsActive);
    return slot == _charPortraits.end() ? 0 : static_cast<int>(slot - _charPortraits.begin());
}

void NarrativeDialogueController::ShowStep(const NarrativeStep& step) {
    const int next = SlotFor(step.Character);
    NarrativePortrait* slot = _charPortraits[next];
    const bool changesSide = next != _lastIndex;
    if (changesSide) _charPortraits[(next + 1) % _charPortraits.size()]->ChangeFocus(false);

    if (slot->CurrentChar() == step.Character) {
        slot->SetCharacter(step);
        if (changesSide) slot->ChangeFocus(true);
    } else {
        slot->SetActive(true);
        StartCoroutine(Swap(slot, &step));
    }

    _nameLabel->SetText(step.GetCharacterName());
    _dialogLabel->SetTextKey(step.DialogKey);
    _lastIndex = next;
    emit stepShown();
}

// The step is held by pointer across the wait, so it must outlive the slide. InAnimation turns
// false as the newcomer starts to slide in, not when it arrives.
engine::Routine NarrativeDialogueController::Swap(NarrativePortrait* slot, const NarrativeStep* step) {
    _inAnimation = true;
    slot->ChangePosition(false);
    co_await engine::Seconds(_animTime);
    slot->SetCharacter(*step);
    slot->ChangePosition(true);
    _inAnimation = false;
}

void NarrativeDialogueController::PlaceAt(QPointF place, qreal width) {
    // Without _placed, a first placement equal to the default values would go unannounced.
    if (_placed && place == _place && width == _placedWidth) return;
    _placed = true;
    _place = place;
    _placedWidth = width;
    emit placeChanged();
}

}  // namespace progression
