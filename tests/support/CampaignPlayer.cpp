/*
 * Plays the campaign chapter by chapter and reports what each one took. PlayChapter loops over
 * small steps that act and return true, or return false so that the next kind is tried: free
 * things, mission spending, spare coins, a fight, and a break when nothing else is left. Visits to
 * the rooms come in between, once enough time has passed. Open goals, balances and the clock
 * decide each step. A break restarts the game at a later time and begins a new sitting, which
 * limits how long fights go on.
 */
#include "support/CampaignPlayer.h"

#include "building/layout/BuildingFactory.h"
#include "building/layout/BuildingHandler.h"
#include "building/scene/BuildingSceneController.h"
#include "engine/core/Time.h"
#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "progression/statistics/StatisticManager.h"
#include "support/Errands.h"
#include "support/Navigation.h"
#include "support/Newcomer.h"
#include "support/Plans.h"
#include "support/Veteran.h"

namespace support {
namespace {

using building::RoomState;
using player::StaffDojo;
using player::VZProfile;
using progression::StatisticType;

constexpr double kHour = 3600;
constexpr double kLongestSitting = 0.5 * kHour;
constexpr double kBetweenVisitsToTheRooms = 6 * 60;
/// From the start of one sitting to the start of the next.
constexpr double kHoursToNextSitting[] = {3, 7, 14};
// Three breaks make a day, since 3 + 7 + 14 is 24 hours, so 21 breaks make a week.
constexpr int kMostBreaksInAChapter = 7 * std::size(kHoursToNextSitting);
/// Coins that only a mission may touch.
constexpr int kSavings = 400;
constexpr const char* kDailyGift = "offer.daily.gift";

player::PlayerProfile& Account() {
    return *player::PlayerProfile::Instance();
}

progression::MissionsManager& Missions() {
    return *progression::MissionsManager::Instance();
}

const building::RoomData& Generator() {
    return *building::BuildingFactory::GetRoomConfiguration(building::RoomType::CardGenerator);
}

int Total(const char* statistic) {
    return Account().StatisticsManager().GetRecord(statistic, progression::StatisticUpdateMethod::Accumulative);
}

double SecondsSince(protocol::DateTime then) {
    return (engine::Clock::UtcNow() - then).TotalSeconds();
}

bool CanPay(int coins) {
    return Account().SoftCurrency() >= coins;
}

// Acts only if the savings would remain after payment. An upgrade for 300 with savings of 400
// needs 700 coins.
bool TryToLevelUpStudent(Driver& game, const std::string& id, int savings) {
    const auto student = VZProfile::FindOwnedStaff(id);
    if (!student || !student->CanUpgrade() || !CanPay(student->NextUpgrade()->cost + savings)) return false;
    LevelUpStudent(game, id);
    return true;
}

bool TryToLevelUpCard(Driver& game, const std::string& student, int savings) {
    const auto card = CardToLevelUp(student);
    if (!card || !CanPay(card->NextUpgrade()->SCtoReachThisLevel + savings)) return false;
    LevelUpCard(game, student, *card);
    return true;
}

}  // namespace

// Breaks lie between sittings, so two breaks print as three sittings.
std::string ChapterReport::Line() const {
    return fmt::format("{:<10}{:>8}{:>5}{:>9.0f}{:>10}{:>5}{:>7}{:>6}", chapter, fights, won, minutes, breaks + 1, day,
                       coins, gems);
}

CampaignPlayer::CampaignPlayer(Driver& game)
    : _game(game), _firstLaunch(engine::Clock::UtcNow()), _sittingStart(_firstLaunch) {
    PassFirstScreens(_game);
}

bool CampaignPlayer::HasChaptersLeft() const {
    return Missions().AreMoreChapters(_dojo);
}

ChapterReport CampaignPlayer::PlayChapter() {
    // Takes the running totals at the start, so that the report can give the difference for this
    // chapter alone.
    const ChapterReport before{Missions().GetCurrentChapter(_dojo).ID, Total("FightsPlayed"), Total("FightsWon"),
                               SecondsPlayed() / 60, _breaks};
    if (Missions().FirstChapterComplete()) {
        EnterDojo(_game, _dojo);
        while (!OpenGoals().empty() || Missions().GetTotalMissionsReadyToClaim() > 0) {
            if (_breaks - before.breaks > kMostBreaksInAChapter) {
                throw Stranded(_game,
                               fmt::format("for a week on {} in {}", OpenGoals().front().GetID(), before.chapter));
            }
            // After a success the goals are looked at afresh, so coins count as spare only once
            // free things and missions have been tried.
            if (TakeWhatIsFree() || SpendOnMissions()) continue;
            if (SecondsSince(_roomsVisited) > kBetweenVisitsToTheRooms) {
                VisitTheRooms();
            } else if (!SpendWhatIsSpare() && !FightOnce()) {
                TakeABreak();
            }
        }
        CompleteTheChapter();
    } else {
        PlayTheTutorial();
    }
    // Day, coins and gems are the state at the end, not differences. The day counts from 1, so 30
    // hours after the first launch is day 2.
    return {before.chapter,
            Total("FightsPlayed") - before.fights,
            Total("FightsWon") - before.won,
            SecondsPlayed() / 60 - before.minutes,
            _breaks - before.breaks,
            1 + static_cast<int>(SecondsSince(_firstLaunch) / (24 * kHour)),
            Account().SoftCurrency(),
            Account().HardCurrency()};
}

void CampaignPlayer::ComeBackAfter(double seconds) {
    _game.Restart(seconds);
    // Kept apart so that SecondsPlayed can leave the absence out.
    _secondsAway += seconds;
    _sittingStart = engine::Clock::UtcNow();
    PassFirstScreens(_game);
    _game.Tap("play");
    _game.UntilScene("MainAccessScene");
    Settle(_game);
}

void CampaignPlayer::PlayTheTutorial() {
    Newcomer(_game).PlayTheTutorial();
    Settle(_game);
    _dojo = StaffDojo::SorelDo;
}

void CampaignPlayer::CompleteTheChapter() {
    const StaffDojo other = _dojo == StaffDojo::SorelDo ? StaffDojo::VantorZel : StaffDojo::SorelDo;
    // The dojos take turns while the other one has chapters left; otherwise the current one stays.
    if (Missions().AreMoreChapters(other)) _dojo = other;
    const std::string choice = fmt::format("SelectDojoPopUp/{}/enter", _dojo);
    TapInTurn(_game, {"missions", "completeChapter"});
    GoOnUntil(
        _game, [&] { return _game.CanTap(choice); }, choice);
    _game.Tap(choice);
    _game.UntilGone("SelectDojoPopUp");
    Settle(_game);
    // The dojo may have changed, so the last visit to the rooms no longer counts.
    _roomsVisited = {};
}

bool CampaignPlayer::TakeWhatIsFree() {
    if (Missions().GetTotalMissionsReadyToClaim() > 0) {
        ClaimMissions(_game);
    } else if (!VZProfile::Instance()->IsDailyStoreItemBlocked(kDailyGift)) {
        BuyInTheStore(_game, "Offer", kDailyGift);
    } else {
        return false;
    }
    return true;
}

// Passes savings of 0, because missions are what the savings are kept for. The student levelled up
// is the one that the goal names, while cards are swapped or levelled up for the dojo's best
// student.
bool CampaignPlayer::SpendOnMissions() {
    const std::string best = BestStudentOf(_dojo);
    if (IsWanted(StatisticType::DeckSaved)) {
        const CardSwap swap = PlanCardSwap(best);
        SwapCard(_game, best, swap.out, swap.in);
        return true;
    }
    for (const auto& goal : OpenGoals()) {
        if (goal.Type == StatisticType::StaffsLevelUp && TryToLevelUpStudent(_game, goal.CustomStatID, 0)) return true;
    }
    return IsWanted(StatisticType::CardsUpgraded) && TryToLevelUpCard(_game, best, 0);
}

// Repeats until neither helper finds anything to do, then stamps the time from which PlayChapter
// measures the next visit.
void CampaignPlayer::VisitTheRooms() {
    EnterDojo(_game, _dojo);
    while (TendARoom() || GrowTheBuilding()) {
    }
    _roomsVisited = engine::Clock::UtcNow();
}

bool CampaignPlayer::TendARoom() {
    const std::string worker = IdleStudentOf(_dojo);
    const bool drills = IsWanted(StatisticType::QTECompleted);
    // A goal for drills also accepts a room that is still working; otherwise a room has to be
    // full.
    const auto earning = drills ? FindRoom({RoomState::Working, RoomState::Full}) : FindRoom({RoomState::Full});
    if (const auto upgraded = FindRoom({RoomState::Upgraded})) {
        ClaimRoomUpgrade(_game, upgraded->RoomID);
    } else if (earning && earning->totalCyclesRuned() > 0) {
        CollectFromRoom(_game, earning->RoomID, drills);
    } else if (const auto idle = FindRoom({RoomState::Idle});
               idle && !worker.empty() && Account().Energy() >= Generator().EnergyPerCycle) {
        StaffRoom(_game, idle->RoomID, worker);
    } else {
        return false;
    }
    return true;
}

bool CampaignPlayer::GrowTheBuilding() {
    if (IsWanted(StatisticType::RoomsCreated)) {
        const auto& shown = *building::BuildingSceneController::Instance()->Building();
        if (const auto empty = FindRoom({RoomState::Inactive})) {
            // When an empty room is there but too dear, no floor is bought either, and the upgrade
            // check below still gets its turn.
            if (CanPay(Generator().CurrentConstructionPrice())) return BuildRoom(_game, empty->RoomID), true;
        } else if (shown.State().RoomExpansionAvailable &&
                   CanPay(shown.Config().GetFloorStats(shown.State().LevelAmount)->ConstructionPrice)) {
            return BuyFloor(_game), true;
        }
    }
    const auto room = FindRoom({RoomState::Idle, RoomState::Working});
    // No second upgrade starts while one is running.
    if (!room || !IsWanted(StatisticType::RoomsUpgraded) || FindRoom({RoomState::Upgrading})) return false;
    const auto* next = Generator().GetStats(room->UpgradeLevel + 1);
    if (!next || !CanPay(next->UpgradePrice)) return false;
    StartRoomUpgrade(_game, room->RoomID);
    return true;
}

bool CampaignPlayer::SpendWhatIsSpare() {
    // Nothing is spare while a goal that needs coins for rooms or students is open.
    if (IsWanted(StatisticType::RoomsCreated) || IsWanted(StatisticType::RoomsUpgraded) ||
        IsWanted(StatisticType::StaffsLevelUp)) {
        return false;
    }
    const std::string best = BestStudentOf(_dojo);
    // An open goal to spend currency lifts the reserve of 400 coins.
    return TryToLevelUpCard(_game, best, IsWanted(StatisticType::CurrencySpent) ? 0 : kSavings);
}

// False means that the sitting has passed half an hour or that energy is short, and PlayChapter
// then takes a break. When the plan names no student, the clock moves on 30 seconds and the answer
// is still true, so the loop comes round again.
bool CampaignPlayer::FightOnce() {
    const FightPlan plan = PlanFight(_dojo);
    if (SecondsSince(_sittingStart) > kLongestSitting || Account().Energy() < plan.energy) return false;
    if (plan.student.empty()) {
        _game.JumpClock(30);
    } else {
        Fight(_game, plan.mode, plan.student, plan.favoured);
    }
    return true;
}

void CampaignPlayer::TakeABreak() {
    // The gap runs from start to start, so the time already spent in this sitting is taken off.
    // After a first sitting of 30 minutes the game is left for 2.5 hours. The fourth break begins
    // again at 3 hours.
    const double hours = kHoursToNextSitting[_breaks++ % std::size(kHoursToNextSitting)];
    ComeBackAfter(hours * kHour - SecondsSince(_sittingStart));
}

double CampaignPlayer::SecondsPlayed() const {
    return SecondsSince(_firstLaunch) - _secondsAway;
}

}  // namespace support
