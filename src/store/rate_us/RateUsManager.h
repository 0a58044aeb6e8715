#pragma once

namespace store {

/// Decides when the player is asked for a rating.
class RateUsManager {
public:
    /// Hangs the prompt's triggers on the game-event bus. Call it once the saved game has loaded.
    static void Init();
    static void CheckForRateUsPopUp();
    static bool CanShowRateUsPopUp();
    /// Does nothing while the prompt is open or on its way.
    static void ShowRateUsPopUp();
    /// The prompt reports that it has gone.
    static void NotifyPopUpClosed();
};

}  // namespace store
