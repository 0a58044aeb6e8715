/*
 * Fills the league or tier panel. Init chooses the medal count, gets the standing and stores its
 * requirement in `nextLeagueReq`; UpdateLeagueValue draws the bar against that, so Init has to
 * come first.
 */
#include "social/league/PlayerProfileLeague.h"

#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "social/league/LeagueStanding.h"

namespace social {

PlayerProfileLeague::PlayerProfileLeague() {
    LeagueIncreaseSFX.SetClip("FightingScore");
}

engine::Routine PlayerProfileLeague::Init(const fight::FightModeConfig* fightMode, int overrideStat, int medalsRewarded,
                                          fight::EndScreenType result) {
    // Without a fight mode the panel shows the profile's medals and leagues.
    const bool isEvent = fightMode && fightMode->isEvent();
    if (_progressTitle) _progressTitle->SetTextKey(isEvent ? "Tier.Title" : "PlayerProfile.LeagueProgress");
    if (_currentLeagueLbl) _currentLeagueLbl->SetTextKey(isEvent ? "Tier.Current" : "League.Current");
    if (_nextLeagueLbl) _nextLeagueLbl->SetTextKey(isEvent ? "Tier.Next" : "League.Next");

    const int present = fightMode ? fightMode->Stat() : player::VZProfile::Instance()->Medals();
    if (_medals) _medals->SetText(std::to_string(present));
    // A negative override means none, while 0 is a real count. The medals label above keeps the
    // present count either way.
    const int value = overrideStat >= 0 ? overrideStat : present;
    const LeagueStanding standing = isEvent ? StandingInTiers(*fightMode->eventConfig, value, _keepNextLeagueAlways)
                                            : StandingInLeagues(shell::GameConfig::FightingModes(), value,
                                                                medalsRewarded, result, _keepNextLeagueAlways);

    nextLeagueReq = standing.nextRequirement;
    _currentLeague->SetKey(standing.currentIcon);
    _nextLeague->SetKey(standing.nextIcon);
    // An empty next icon means the top is reached, so the next league and the bar are hidden with
    // their parents.
    _nextLeague->parentItem()->setVisible(!standing.nextIcon.empty());
    _leagueSlider->parentItem()->setVisible(!standing.nextIcon.empty());
    UpdateLeagueValue(static_cast<float>(value));
    co_return;
}

void PlayerProfileLeague::UpdateLeagueValue(float currentStat) {
    // Without a next league the requirement is 0; returning here avoids a division by zero.
    if (nextLeagueReq < 1) return;
    // 150 of 200 fills the bar to 0.75. 250 fills it to 1, though the text reads "250/200".
    _leagueSlider->SetValue(std::clamp(currentStat / static_cast<float>(nextLeagueReq), 0.0f, 1.0f));
    _leagueProgress->SetText(fmt::format("{}/{}", static_cast<int>(currentStat), nextLeagueReq));
}

}  // namespace social
