#pragma once

namespace store {

enum class EFTUEFunnelEventNames;

/// The analytics events of a player's arrival and onboarding.
class GeneralEvents {
public:
    static void NewUniqueUserEvent();
    static void FTUEFunnelByNameEvent(EFTUEFunnelEventNames step);
    static void TutorialCompletedEvent();
};

}  // namespace store
