/*
 * Reads the player's profile, the current missions and the building, and turns them into a next
 * step for a test: a fight, a student, a card or a room. Open mission goals steer the fight, while
 * the card planners take the moves open to one student and weigh them against that student's deck.
 * No plan is kept between calls, so each reflects the game as it stands.
 */
#include "support/Plans.h"

#include "building/layout/BuildingHandler.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "fight/cards/CardConfig.h"
#include "fight/cards/CompleteCardState.h"
#include "fight/config/FightingModes.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "shell/config/GameConfig.h"
#include "tools/time/TimeManager.h"

namespace support {
namespace {

using fight::CardType;
using player::StaffDojo;
using player::StaffState;
using player::VZProfile;
using progression::StatisticType;
using OwnedCard = std::shared_ptr<fight::CompleteCardState>;

/// The highest level first.
std::vector<const StaffState*> StudentsOf(StaffDojo dojo) {
    std::vector<const StaffState*> students;
    for (const auto& [id, student] : VZProfile::OwnedStaff()) {
        if (student->StaffData()->staffDojo == dojo) students.push_back(student.get());
    }
    // The sort is stable, so students of equal level keep the profile's order.
    std::ranges::stable_sort(students, std::greater{}, &StaffState::level);
    return students;
}

// The flag alone does not rule a student out: once the end of the rest has passed, they count as
// fit even while it is still set.
bool IsFit(const StaffState& student) {
    return !student.isOutOfAction || student.outOfActionUntil < tools::Now();
}

const fight::CardData& DataOf(const std::string& cardID) {
    return *fight::CardData::GetCardData(cardID);
}

// Wild cards and cards bound to another dojo are left out. One ID can give several entries, one
// for each colour owned.
std::vector<OwnedCard> MovesOpenTo(const StaffState& student) {
    std::vector<OwnedCard> moves;
    for (const auto& [id, colours] : VZProfile::OwnedCards()) {
        const StaffDojo only = DataOf(id).OnlyInDojo;
        if (DataOf(id).IsWildCard() || (only != StaffDojo::None && only != student.StaffData()->staffDojo)) continue;
        for (const auto& [colour, card] : colours) moves.push_back(card);
    }
    return moves;
}

// ID and class must both match; the same move in another class does not count.
int CopiesInDeck(const StaffState& student, const player::CardState& card) {
    for (const auto& line : student.StaffDeck()) {
        if (line.cardID == card.cardID && line.cardClass == card.cardClass) return line.amount;
    }
    return 0;
}

}  // namespace

std::vector<progression::Requirement> OpenGoals() {
    const auto& missions = *progression::MissionsManager::Instance();
    std::vector<progression::Requirement> goals;
    for (const auto& mission : missions.CurrentMissionSet()->Missions) {
        if (missions.GetMissionState(mission).NotDone() && missions.AreMissionRequiredComplete(mission)) {
            goals.push_back(mission.Requirement);
        }
    }
    return goals;
}

bool IsWanted(StatisticType type) {
    return std::ranges::count(OpenGoals(), type, &progression::Requirement::Type) > 0;
}

FightPlan PlanFight(StaffDojo dojo) {
    static const std::map<StatisticType, CardType> kCountedCards = {{StatisticType::PunchMoveUsed, CardType::Punch},
                                                                    {StatisticType::KickMoveUsed, CardType::Kick},
                                                                    {StatisticType::GrappleMoveUsed, CardType::Grapple},
                                                                    {StatisticType::WildCardUsed, CardType::Wild}};
    FightPlan plan;
    std::vector<const StaffState*> candidates;
    // A later goal replaces the favoured type of an earlier one, but once a goal asks for Ranked
    // no other sets the mode back.
    for (const auto& goal : OpenGoals()) {
        if (goal.Type == StatisticType::LeagueReached || goal.CustomStatID == "Ranked") plan.mode = "Ranked";
        if (kCountedCards.contains(goal.Type)) plan.favoured = kCountedCards.at(goal.Type);
        if (const auto named = VZProfile::FindOwnedStaff(goal.CustomStatID)) candidates.push_back(named.get());
    }
    // Students named by a goal come first, whatever their dojo or level. With one of level 2 named
    // and dojo students of levels 9 and 5, the order tried is 2, 9, 5.
    std::ranges::copy(StudentsOf(dojo), std::back_inserter(candidates));
    const auto fit = std::ranges::find_if(candidates, [](const StaffState* student) { return IsFit(*student); });
    if (fit != candidates.end()) plan.student = (*fit)->id;
    const auto& modes = shell::GameConfig::FightingModes().Modes;
    // The search result is dereferenced at once, so the plan's mode must be among the configured
    // ones.
    plan.energy = std::ranges::find(modes, plan.mode, &fight::FightModeConfig::nameKey)->energyRequiredToFight;
    return plan;
}

// The dojo must have at least one owned student. Rest and work are not considered.
std::string BestStudentOf(StaffDojo dojo) {
    return StudentsOf(dojo).front()->id;
}

std::string IdleStudentOf(StaffDojo dojo) {
    const auto students = StudentsOf(dojo);
    const auto idle = std::ranges::find(students, false, &StaffState::isBusy);
    return idle == students.end() ? "" : (*idle)->id;
}

CardSwap PlanCardSwap(const std::string& studentID) {
    const StaffState& student = *VZProfile::FindOwnedStaff(studentID);
    const int mostCopies = shell::GameConfig::CardsConfig().DeckConfiguration.MaxPerMoveCard;
    const auto moves = MovesOpenTo(student);
    CardSwap best;
    // Starting at the lowest int lets the first eligible pair win even without a gain. For a card
    // of effect 10, candidates of 8 and 12 gain -2 and then 2, so the second replaces the first.
    // With no eligible pair, `in` stays empty.
    int bestGain = std::numeric_limits<int>::min();
    for (const OwnedCard& out : moves) {
        for (const OwnedCard& in : moves) {
            if (in == out || in->cardClass != out->cardClass ||
                in->CurrentUpgrade().cost != out->CurrentUpgrade().cost ||
                DataOf(in->cardID).cardType != DataOf(out->cardID).cardType || CopiesInDeck(student, *out) == 0 ||
                CopiesInDeck(student, *in) >= mostCopies) {
                continue;
            }
            const int gain = in->CurrentUpgrade().effectValue - out->CurrentUpgrade().effectValue;
            if (gain > bestGain) {
                best = {*out, in->cardID};
                bestGain = gain;
            }
        }
    }
    return best;
}

OwnedCard CardToLevelUp(const std::string& studentID) {
    const StaffState& student = *VZProfile::FindOwnedStaff(studentID);
    auto moves = MovesOpenTo(student);
    std::erase_if(moves, [](const OwnedCard& card) { return !card->CanUpgrade(); });
    // The minimum of an empty range is undefined, so this case must leave first.
    if (moves.empty()) return nullptr;
    return std::ranges::min(moves, {}, [&](const OwnedCard& card) {
        // False sorts before true, so a deck card costing 300 beats one outside the deck costing
        // 100; the cost decides only within each group.
        return std::pair(CopiesInDeck(student, *card) == 0, card->NextUpgrade()->SCtoReachThisLevel);
    });
}

std::shared_ptr<player::RoomSaveState> FindRoom(std::initializer_list<building::RoomState> states) {
    std::shared_ptr<player::RoomSaveState> found;
    for (const auto* room : building::BuildingSceneController::Instance()->Building()->Rooms()) {
        if (room->Type() == building::RoomType::AdsRoom || std::ranges::count(states, room->State()) == 0) continue;
        // Rooms of equal level keep the first one found.
        if (!found || room->Record()->UpgradeLevel < found->UpgradeLevel) found = room->Record();
    }
    return found;
}

}  // namespace support
