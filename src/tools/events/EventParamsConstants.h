/*
 * Names the keys under which event values are stored and looked up. Lookup compares the exact
 * text, including case, so changing a text here makes requirements that still use the old one fail
 * to match, while renaming a constant affects only code.
 */
#pragma once

namespace tools {

/// The parameter keys that raisers and triggers share. Title data refers to these texts.
struct EventParamsConstants {
    static constexpr const char* ItemIDKey = "ItemID";
    // Written by both fight and staff events, so a change reaches requirements on either.
    static constexpr const char* StaffIDKey = "StaffID";
    static constexpr const char* SceneNameKey = "SceneName";
    static constexpr const char* RoomTypeKey = "RoomType";
    static constexpr const char* RoomObjectKey = "RoomObject";
    static constexpr const char* RewardIDKey = "RewardID";
    static constexpr const char* RewardTypeKey = "RewardType";
    static constexpr const char* NarrativeIDKey = "NarrativeID";
    // Holds a whole number and is written only together with the narrative's ID.
    static constexpr const char* NarrativeStepKey = "NarrativeStep";
    static constexpr const char* MissionSetIDKey = "MissionSetID";
    static constexpr const char* MissionIDKey = "MissionID";
    static constexpr const char* CurrencyTypeKey = "CurrencyType";
    // Shared by card and currency events, so its meaning depends on the event raised.
    static constexpr const char* AmountKey = "Amount";
    static constexpr const char* CardsClaimed = "CardsClaimed";
    static constexpr const char* CardIDKey = "CardID";
    static constexpr const char* ColorComboKey = "ColorCombo";
    static constexpr const char* SpecialtyComboKey = "SpecialtyCombo";
    static constexpr const char* ComboTypeKey = "ComboType";
    static constexpr const char* FightModeKey = "FightMode";
    static constexpr const char* WildCardType = "WildCardType";
    static constexpr const char* StoreCategory = "StoreCategory";
    static constexpr const char* CardClassKey = "CardClass";
};

}  // namespace tools
