#include "social/profile/PlayerProfileStats.h"

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "progression/missions/MissionsManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/statistics/StatisticType.h"

namespace social {

void PlayerProfileStats::Init() {
    using enum progression::StatisticType;
    using Method = progression::StatisticUpdateMethod;
    const auto record = [](progression::StatisticType type, Method method = Method::Accumulative) {
        return player::PlayerProfile::Instance()->StatisticsManager().GetRecord(protocol::EnumName(type), method);
    };
    const auto chapters = [](player::StaffDojo dojo) {
        return progression::MissionsManager::Instance()->GetCurrentChapterIndex(dojo);
    };
    const auto show = [](engine::Label* label, int value) { label->SetText(std::to_string(value)); };

    show(_fightsWon, record(FightsWon));
    show(_fightsLost, record(FightsPlayed) - record(FightsWon));
    show(_studentsUnlocked, player::VZProfile::Instance()->GetOwnedStaffAmount());
    show(_vantorChaptersCompleted, chapters(player::StaffDojo::VantorZel));
    show(_sorelChaptersCompleted, chapters(player::StaffDojo::SorelDo));
    show(_leagueReached, record(LeagueReached, Method::Max));
}

}  // namespace social
