/*
 * Fills the profile's six numbers and their captions from the statistics, the owned staff and the
 * missions. Small helpers read a statistic, read a dojo's chapter and write a number with its
 * caption. Nothing here follows later changes, so Init must run again to refresh the block.
 */
#include "social/profile/PlayerProfileStats.h"

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/statistics/StatisticType.h"
#include "tools/text/DialogueManager.h"

namespace social {

void PlayerProfileStats::Init() {
    using enum progression::StatisticType;
    using Method = progression::StatisticUpdateMethod;
    // A record is looked up by the enum's name, not its number, so renaming a StatisticType
    // changes the key that is asked for.
    const auto record = [](progression::StatisticType type, Method method = Method::Accumulative) {
        return player::PlayerProfile::Instance()->StatisticsManager().GetRecord(protocol::EnumName(type), method);
    };
    const auto chapters = [](player::StaffDojo dojo) {
        return progression::MissionsManager::Instance()->GetCurrentChapterIndex(dojo);
    };
    const auto show = [](engine::Label* number, engine::Label* caption, std::string_view key, int value) {
        number->SetText(std::to_string(value));
        caption->SetText(tools::CountedText(key, value));
    };

    show(_fightsWon, _fightsWonCaption, "PlayerProfile.FightsWon", record(FightsWon));
    // Losses are derived: 10 fights played and 7 won show 3.
    show(_fightsLost, _fightsLostCaption, "PlayerProfile.FightsLost", record(FightsPlayed) - record(FightsWon));
    show(_studentsUnlocked, _studentsUnlockedCaption, "PlayerProfile.Students",
         player::VZProfile::Instance()->GetOwnedStaffAmount());
    show(_vantorChaptersCompleted, _vantorChaptersCompletedCaption, "PlayerProfile.VantorChapters",
         chapters(player::StaffDojo::VantorZel));
    show(_sorelChaptersCompleted, _sorelChaptersCompletedCaption, "PlayerProfile.SorelChapters",
         chapters(player::StaffDojo::SorelDo));
    // Names Max because the helper would otherwise ask for the Accumulative record.
    show(_leagueReached, _leagueReachedCaption, "PlayerProfile.LeagueReached", record(LeagueReached, Method::Max));
}

}  // namespace social
