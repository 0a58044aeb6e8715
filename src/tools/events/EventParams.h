/*
 * The structs here pack an event's typed arguments into the inherited key-value store and read
 * them back through typed getters. Matching against a trigger's requirements therefore sees only
 * keys and values, while a reaction gets proper types. A getter whose key was not written returns
 * the type's empty value, and one that asks for another type than was stored throws. The structs
 * add no fields of their own, so a copy made as the base class keeps the values but loses
 * overridden behaviour.
 */
#pragma once

#include <string>

#include "tools/events/GeneralEventParams.h"

// The typed parameters of the game's events. The enumerations they carry belong to the game folders, so those
// arguments and results are deduced: `CurrencyEventParams(ECurrencyType::eHard, 5).CurrencyType<ECurrencyType>()`.

namespace tools {

// The card class and the amount have no getters here. A reaction reads them with `Get` and the
// key, and names the enumeration itself.
struct CardEventParams : GeneralEventParams {
    CardEventParams(protocol::NamedEnum auto cardClass, const std::string& cardID, int amount) {
        Add(EventParamsConstants::CardIDKey, cardID);
        Add(EventParamsConstants::CardClassKey, cardClass);
        Add(EventParamsConstants::AmountKey, amount);
    }
    std::string CardID() const { return Get<std::string>(EventParamsConstants::CardIDKey); }
};

struct RoomEventParams : GeneralEventParams {
    explicit RoomEventParams(protocol::NamedEnum auto type) { Add(EventParamsConstants::RoomTypeKey, type); }
    template <protocol::NamedEnum E>
    E roomType() const {
        // The stored enumerator remembers its own type, so asking for a different enumeration
        // throws even when the numbers agree.
        return Get<E>(EventParamsConstants::RoomTypeKey);
    }
};

// Uses the same key as its base, so a requirement on the room type is written the same way for
// both. Only the raised event tells them apart.
struct ContextualMenuEventParams : RoomEventParams {
    using RoomEventParams::RoomEventParams;
};

struct CurrencyEventParams : GeneralEventParams {
    CurrencyEventParams(protocol::NamedEnum auto currencyType, int currencyAmount) {
        // Kept as an enumerator, yet matched by name, so a requirement read as the text "eHard"
        // fits `ECurrencyType::eHard`.
        Add(EventParamsConstants::CurrencyTypeKey, currencyType);
        // Matching is by equality, not by threshold: an amount of 5 meets a requirement of 5 but
        // not one of 3.
        Add(EventParamsConstants::AmountKey, currencyAmount);
    }
    template <protocol::NamedEnum E>
    E CurrencyType() const {
        return Get<E>(EventParamsConstants::CurrencyTypeKey);
    }
    int CurrencyAmount() const { return Get<int>(EventParamsConstants::AmountKey); }
};

/// May carry any subset of keys: a requirement on a missing one just does not match.
struct CustomEventParams : GeneralEventParams {
protected:
    // Replaces the base version, which also logs an error. This works only while the object keeps
    // its own type: passing it by reference does, copying it into a `GeneralEventParams` does not.
    bool HandleKeyNotFound(const std::string&) const override { return false; }
};

struct FightEventParams : GeneralEventParams {
    FightEventParams(protocol::NamedEnum auto fightMode, const std::string& staffID) {
        Add(EventParamsConstants::FightModeKey, fightMode);
        // The same key as in `StaffEventParams`, so one form of staff requirement fits both kinds
        // of event.
        Add(EventParamsConstants::StaffIDKey, staffID);
    }
    template <protocol::NamedEnum E>
    E FightMode() const {
        return Get<E>(EventParamsConstants::FightModeKey);
    }
    std::string StaffID() const { return Get<std::string>(EventParamsConstants::StaffIDKey); }
};

struct MissionEventParams : GeneralEventParams {
    // Leaves the mission key out altogether. A trigger that requires a mission ID then does not
    // match, and the mismatch is logged as an error.
    explicit MissionEventParams(const std::string& missionSetID) {
        Add(EventParamsConstants::MissionSetIDKey, missionSetID);
    }
    MissionEventParams(const std::string& missionSetID, const std::string& missionID)
        : MissionEventParams(missionSetID) {
        Add(EventParamsConstants::MissionIDKey, missionID);
    }
    std::string MissionSetID() const { return Get<std::string>(EventParamsConstants::MissionSetIDKey); }
    // Empty when only the set was given.
    std::string MissionID() const { return Get<std::string>(EventParamsConstants::MissionIDKey); }
};

struct NarrativeEventParams : GeneralEventParams {
    explicit NarrativeEventParams(const std::string& narrativeID) {
        Add(EventParamsConstants::NarrativeIDKey, narrativeID);
    }
    NarrativeEventParams(const std::string& narrativeID, int narrativeStep) : NarrativeEventParams(narrativeID) {
        Add(EventParamsConstants::NarrativeStepKey, narrativeStep);
    }
    std::string NarrativeID() const { return Get<std::string>(EventParamsConstants::NarrativeIDKey); }
    // Gives 0 when no step was given, which looks the same as a real step 0. `ContainsKey` tells
    // the two apart.
    int NarrativeStep() const { return Get<int>(EventParamsConstants::NarrativeStepKey); }
};

struct RewardEventParams : GeneralEventParams {
    RewardEventParams(protocol::NamedEnum auto rewardType, const std::string& rewardID) {
        Add(EventParamsConstants::RewardTypeKey, rewardType);
        Add(EventParamsConstants::RewardIDKey, rewardID);
    }
    template <protocol::NamedEnum E>
    E RewardType() const {
        return Get<E>(EventParamsConstants::RewardTypeKey);
    }
    std::string RewardID() const { return Get<std::string>(EventParamsConstants::RewardIDKey); }
};

struct SceneEventParams : GeneralEventParams {
    explicit SceneEventParams(const std::string& sceneName) { Add(EventParamsConstants::SceneNameKey, sceneName); }
    std::string SceneName() const { return Get<std::string>(EventParamsConstants::SceneNameKey); }
};

struct StaffEventParams : GeneralEventParams {
    explicit StaffEventParams(const std::string& staffID) { Add(EventParamsConstants::StaffIDKey, staffID); }
    std::string StaffID() const { return Get<std::string>(EventParamsConstants::StaffIDKey); }
};

struct StoreEventParams : GeneralEventParams {
    explicit StoreEventParams(const std::string& itemID) { Add(EventParamsConstants::ItemIDKey, itemID); }
    std::string ItemID() const { return Get<std::string>(EventParamsConstants::ItemIDKey); }
};

}  // namespace tools
