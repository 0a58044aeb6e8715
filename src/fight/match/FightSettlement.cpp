/*
 * Books a finished fight as soon as it is constructed: the student's record first, then pay, card
 * pack and stars. What is known at once goes straight into the tally, while the pack and the stars
 * are added by callbacks when the backend answers. Those callbacks also raise the ready flag, on
 * success and on failure alike, and OpenTally holds the results back until it is up.
 */
#include "fight/match/FightSettlement.h"

#include <spdlog/spdlog.h>

#include "fight/fighters/PlayerController.h"
#include "fight/match/FightOutcome.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace fight {

using player::VZProfile;

// Test and friend fights start out ready, as their results need not wait for the backend.
FightSettlement::FightSettlement(QObject* parent, EndScreenType result, const FightModeConfig& mode,
                                 const PlayerController& local, const PlayerController& remote)
    : QObject(parent),
      _ready(mode.fightMode == FightModeType::TestDeck || mode.fightMode == FightModeType::FriendFight) {
    const Fighter& fighter = local.Rules();
    _tally.Result = result;
    _tally.staffID = local.Student().id;
    _tally.statistics = {local.UsedDeck(), fighter.HighestDamageDone, fighter.EnergySpent, fighter.HealthLost};
    // Must be read before Pay, which can raise _ready at once.
    _tally.enableMultiplierPopup = !_ready;
    // Taken before Pay changes the energy, so it holds the amount from before the reward.
    _tally.lastEnergyCache = player::PlayerProfile::Instance()->Energy();

    // A student the player does not own gets no record, but the pay below still goes ahead.
    if (const auto student = VZProfile::FindOwnedStaff(_tally.staffID)) {
        student->UpdateFightsPlayed(result);
        student->AddMatch(remote.Student().id, result);
        VZProfile::Instance()->PartialSave("_ownedStaff");
    }
    if (mode.fightMode != FightModeType::TestDeck) Pay(mode, local);
}

// Level and medals are read before anything is granted, so the fight pays by the league the player
// held during it, and a level-up from this very fight cannot undo the beginner's bonus.
void FightSettlement::Pay(const FightModeConfig& mode, const PlayerController& local) {
    const bool beginner =
        _tally.staffID == player::StaffConfiguration::c_starterStudent && local.Student().NaturalLevel() == 1;
    const FightPay pay = FightPay::For(_tally.Result, mode, shell::GameConfig::FightingModes(),
                                       VZProfile::Instance()->Medals(), beginner);
    _tally.cashRewarded = pay.cash;
    _tally.xpRewarded = pay.xp;
    _tally.energyRewarded = pay.energy;
    _tally.medalsRewarded = pay.medals;

    if (!pay.packContext.empty()) RequestCardPack(pay.packContext);
    if (const auto student = VZProfile::FindOwnedStaff(_tally.staffID)) student->IncrementXP(pay.xp);
    auto* profile = player::PlayerProfile::Instance();
    profile->ModifySoftCurrency(pay.cash, true, store::ESoftSources::eMatchReward);
    profile->ModifyEnergy(pay.energy, true, true);
    SendStars(local);
    if (pay.medals != 0) mode.UpdateStat(pay.medals);
    if (pay.restsStudent) VZProfile::Instance()->SetStaffOutOfAction(_tally.staffID, true);
}

// A failed request is only logged and still raises _ready; otherwise the player could not leave
// the end screen.
void FightSettlement::RequestCardPack(const std::string& context) {
    const auto onReceived = [this](const std::vector<progression::RewardsBundle>& bundles) {
        _tally.gachaReward = bundles;
        _ready = true;
    };
    const auto onFailed = [this](const auto&) {
        spdlog::error("Gacha request failed.");
        _ready = true;
    };
    player::PlayFabManager::RequestCardGacha({context}, {}, engine::Guard(this, onReceived),
                                             engine::Guard(this, onFailed), true);
}

// With the ranking off nothing is sent, so there is no answer to wait for.
void FightSettlement::SendStars(const PlayerController& local) {
    const auto& ranking = shell::GameConfig::FightingModes().DailyRanking;
    if (!ranking.isEnabled) {
        _ready = true;
        return;
    }
    const int stars = CalculateStarsBasedOnHealthRemaining(_tally.Result, local.Rules(), ranking);
    // The stars enter the tally only once the backend has counted them; after a failure the tally
    // keeps its initial value.
    const auto onCounted = [this, stars] {
        _tally.starsRewarded = stars;
        _ready = true;
    };
    VZProfile::Instance()->UpdateStarsStatistic(stars, engine::Guard(this, onCounted),
                                                engine::Guard(this, [this](const auto&) { _ready = true; }));
}

}  // namespace fight
