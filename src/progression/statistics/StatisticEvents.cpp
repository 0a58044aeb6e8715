/*
 * Holds the fixed table that says which game event feeds which statistic, and how.
 * StatisticManager makes one trigger for each row and, when the event comes, applies the row's
 * methods to the plain statistic and to one more for each listed parameter the event carries.
 */
#include "progression/statistics/StatisticEvents.h"

namespace progression {

const std::vector<StatisticEvent>& StatisticEvents() {
    using E = tools::GameEvents;
    using S = StatisticType;
    using enum StatisticUpdateMethod;
    // Parameters are counted side by side, not combined: a won fight with mode "Ranked" and staff
    // "7" updates "FightsWon_Ranked", "FightsWon_7" and "FightsWon", but no record for the pair.
    // The methods decide what can be read back later: damage keeps a sum and a maximum, so asking
    // for its minimum gives 0. The names of event, statistic and parameters have to match what the
    // event sends, as a parameter that is not found is passed over.
    static const std::vector<StatisticEvent> table = {
        {E::OnCurrencyMade, S::CurrencyMade, Accumulative | Max | Min, {"CurrencyType"}},
        {E::OnCurrencySpent, S::CurrencySpent, Accumulative | Max | Min, {"CurrencyType"}},
        {E::OnUseStaff, S::UseStaff, Accumulative, {"StaffID"}},
        {E::OnStaffLevelUp, S::StaffsLevelUp, Max, {"StaffID"}},
        {E::OnStaffObtained, S::StaffsObtained, Accumulative},
        {E::OnRoomEndedConstruction, S::RoomsCreated, Accumulative, {"RoomType"}},
        {E::OnRoomUpgraded, S::RoomsUpgraded, Accumulative, {"RoomType"}},
        {E::OnRoomCycleFinished, S::RoomCycles, Accumulative, {"RoomType"}},
        {E::OnCardsClaimed, S::CardsClaimed, Accumulative, {"CardID"}},
        {E::OnCardsRewarded, S::CardsRewarded, Accumulative, {"CardID"}},
        {E::OnCardsReceived, S::CardsReceived, Accumulative, {"CardID"}},
        {E::OnFacebookLogin, S::FacebookLogIn, Set},
        {E::OnFightEnd, S::FightsPlayed, Accumulative, {"FightMode", "StaffID"}},
        {E::OnFightWon, S::FightsWon, Accumulative, {"FightMode", "StaffID"}},
        {E::OnQTEComplete, S::QTECompleted, Accumulative},
        {E::OnQTEPlayed, S::QTEPlayed, Accumulative},
        {E::OnQTEPerfectComplete, S::QTEPerfectCompleted, Accumulative},
        {E::OnComboMade, S::CombosMade, Accumulative, {"ComboType"}},
        {E::OnFightScore, S::DamageMade, Accumulative | Max},
        {E::OnFightRoundEnd, S::RoundDamageMade, Max},
        {E::OnFight_WildCardUsed, S::WildCardUsed, Accumulative, {"WildCardType"}},
        {E::OnTrophyReceived, S::TrophiesReceived, Accumulative},
        {E::OnLeagueReached, S::LeagueReached, Max},
        {E::OnItemBought, S::ItemBought, Accumulative, {"StoreCategory"}},
        {E::OnMissionClaim, S::MissionsClaimed, Accumulative},
        {E::OnMissionSetCompleted, S::ChapterCompleted, Set, {"MissionSetID"}},
        {E::OnCardUpgraded, S::CardsUpgraded, Accumulative, {"CardClass", "CardID"}},
        {E::OnSaveDeck, S::DeckSaved, Accumulative, {"StaffID"}},
        {E::OnFight_WildCardWithDurationUsed, S::WildCardWithDurationUsed, Accumulative},
        {E::OnFight_PunchMoveUsed, S::PunchMoveUsed, Accumulative},
        {E::OnFight_KickMoveUsed, S::KickMoveUsed, Accumulative},
        {E::OnFight_GrappleMoveUsed, S::GrappleMoveUsed, Accumulative},
    };
    // The table is static and never changes, so callers may keep references to its rows, as the
    // triggers do.
    return table;
}

}  // namespace progression
