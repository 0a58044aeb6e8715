#pragma once

#include "progression/narrative/Narrative.h"

namespace progression {

/// One element that a god box points at.
struct GodBoxElementData {
    /// The id under which a screen registered the element.
    std::string GodBoxElement;
    /// Lifts the element out of the dark and lets its button be tapped through the blocker.
    bool BringToFront = false;
    bool ShowPointer = false;
    bool ShowHighlight = false;
    /// The element is only shown: its button does not react.
    bool BlockInput = false;
    bool DestroyOnClick = false;
    /// Indexes of the element's extra objects to switch on.
    std::vector<int> AdditionalToggles;
};
BOOST_DESCRIBE_STRUCT(GodBoxElementData, (),
                      (GodBoxElement, BringToFront, ShowPointer, ShowHighlight, BlockInput, DestroyOnClick,
                       AdditionalToggles))

/// One step of the tutorial: an overlay that points at elements of the screen below and may speak.
struct GodBoxData : Narrative {
    std::vector<GodBoxElementData> GodBoxElements;
    bool UseDarkOverlay = true;
    /// A tap on a shown button also advances the box. Ignored with an `EndTrigger`.
    bool closeGodboxOnClick = true;
    /// No full-screen tap area and no blocker: the screen below works as usual.
    bool HideOverlay = false;
    /// Both are for a box that another one follows at once.
    bool KeepInputBlocked = true;
    bool KeepDarkOverlay = true;
    /// The game event that advances the box instead of taps.
    std::optional<tools::GameTriggerBase> EndTrigger;

    /// For a god box, the boxes closed since the last checkpoint also count as seen.
    void SetupTrigger() override;
    void InvokeTrigger(const tools::GeneralEventParams& parameters) override;
};
BOOST_DESCRIBE_STRUCT(GodBoxData, (Narrative),
                      (GodBoxElements, UseDarkOverlay, closeGodboxOnClick, HideOverlay, KeepInputBlocked,
                       KeepDarkOverlay, EndTrigger))

}  // namespace progression
