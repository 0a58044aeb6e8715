/*
 * Keeps one room's saved record, its running job and its view in step. Init binds the record and
 * starts a coroutine that checks the job about once a second. Each check compares the clock with
 * JobStartingTime in the record, then moves the timer, credits cycles or ends a construction or
 * upgrade. State changes mostly go through Enter, which restarts the clock, redraws, saves and
 * checks the new job. Init has to run first, because the other methods use _rss and _config
 * without testing them.
 */
#include "building/rooms/RoomController.h"

#include <charconv>

#include "building/camera/BuildingCameraHandler.h"
#include "building/layout/BuildingFactory.h"
#include "building/layout/BuildingHandler.h"
#include "building/rooms/Production.h"
#include "building/scene/BuildingSceneController.h"
#include "player/progress/VZProfile.h"
#include "player/state/RoomSaveState.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventParams.h"
#include "tools/events/EventsManager.h"
#include "tools/time/TimeManager.h"

namespace building {

using protocol::TimeSpan;

namespace {

constexpr unsigned kTickParts = 10;

}  // namespace

void RoomController::Init(std::shared_ptr<player::RoomSaveState> rss, BuildingHandler* handler) {
    _rss = std::move(rss);
    _handler = handler;
    // Chosen by the built type. SetRoomType writes ConstructionType instead, so a construction's
    // own data is looked up separately in JobLength.
    _config = BuildingFactory::GetRoomConfiguration(Type());
    LoadVisuals();
    roomSpecificControl->Setup(this, _rss);

    // A claim by mini-game takes the students or their items and leaves the state as it was.
    const bool producing = State() == RoomState::Working || State() == RoomState::Full;
    // Without students JobLength gives nothing, so no tick would ever move the room out of this
    // state.
    if (producing && _rss->currentStaff.empty()) {
        Enter(RoomState::Idle);
    } else if (State() == RoomState::Full && !IsAtCap(_rss->currentStaff, GetCurrentStat())) {
        // The items are below the cap again, so production resumes with a cycle that starts now.
        StartWorking();
    }
    ShowState();
    StartCoroutine(TickLoop());
}

RoomState RoomController::State() const {
    return _rss->CurrentState;
}

RoomType RoomController::Type() const {
    return _rss->Type;
}

const std::string& RoomController::RoomID() const {
    return _rss->RoomID;
}

const RoomUpgradeConfiguration& RoomController::GetCurrentStat() const {
    return _config->LevelStats(_rss->UpgradeLevel);
}

const RoomUpgradeConfiguration* RoomController::GetNextLevelStat() const {
    return _config->GetStats(_rss->UpgradeLevel + 1);
}

void RoomController::Save() {
    player::VZProfile::Instance()->SaveRoomState(_rss);
}

bool RoomController::FollowsCameraDrag() {
    return BuildingSceneController::Instance()->Camera()->ExecutedMinDrag();
}

// A job's length counts from the moment its state is entered. The check comes last because it
// reads both the state and the start time, and it may enter a further state itself. It snaps,
// since the bar's old position belonged to another job.
void RoomController::Enter(RoomState state) {
    _rss->CurrentState = state;
    _rss->JobStartingTime = tools::Now();
    ShowState();
    Save();
    CheckTimedJob(true);
}

void RoomController::ShowState() {
    roomSpecificControl->UpdateReward();
    _uiController->Show(*_rss);
}

void RoomController::LoadVisuals() {
    BuildingFactory::InstantiateRoomVisuals(player::VZProfile::Instance()->CurrentDojo(), Type(),
                                            RoomData::GetSkinAddress(_rss->AssignedSkin), _uiController->ModelHolder());
}

engine::Routine RoomController::TickLoop() {
    // The rooms of a building start together; each keeps its own part of the second, by its place, so that their
    // timers are not all redrawn in one frame.
    unsigned place = 0;
    // A RoomID that does not begin with digits leaves place at 0, so parsing needs no error path.
    std::from_chars(RoomID().data(), RoomID().data() + RoomID().size(), place);
    // Place 0 waits 0.1 s, place 7 waits 0.8 s and place 19 waits a full second. This applies to
    // the first wait alone; later ones last one second.
    const float stagger = static_cast<float>(1 + place % kTickParts) / kTickParts;
    for (bool first = true;; first = false) {
        if (HasTimedJob()) CheckTimedJob(first);
        co_await engine::Seconds(first ? stagger : 1);
    }
}

bool RoomController::HasTimedJob() const {
    return JobLength().has_value();
}

std::optional<TimeSpan> RoomController::JobLength() const {
    if (State() == RoomState::Constructing) {
        const RoomData* target = BuildingFactory::GetRoomConfiguration(_rss->ConstructionType);
        if (target) return TimeSpan::FromSeconds(target->ConstructionTime);
    } else if (State() == RoomState::Upgrading) {
        // The level rises when the upgrade is claimed, so while it runs its duration is found
        // under the next level.
        if (const auto* next = GetNextLevelStat()) return TimeSpan::FromSeconds(next->UpgradeTime);
    } else if (State() == RoomState::Working && !_rss->currentStaff.empty()) {
        return TimeSpan::FromSeconds(_config->GetWorkingTime(_rss->currentStaff, _rss->UpgradeLevel));
    }
    return std::nullopt;
}

std::optional<TimeSpan> RoomController::TimeLeft() const {
    const auto length = JobLength();
    // Negative once a job has overrun and no tick has dealt with it yet: a 60 s job begun 70 s ago
    // gives -10 s.
    return length ? std::optional(_rss->JobStartingTime + *length - tools::Now()) : std::nullopt;
}

void RoomController::CheckTimedJob(bool snap) {
    // Until the tutorial has shown how to rush, nothing ends by waiting. The saved job keeps in step, so that a
    // game killed meanwhile comes back as it was.
    if (!shell::GameConfig::GodBoxConfig().HasSeenLastRushFTUE() && _rss->JobStartingTime != tools::Now()) {
        _rss->JobStartingTime = tools::Now();
        Save();
    }

    const auto length = JobLength();
    if (!length) return;
    const TimeSpan elapsed = tools::Now() - _rss->JobStartingTime;
    // Work is handled apart because several cycles may have ended since the last check, while a
    // construction or upgrade ends once.
    if (State() == RoomState::Working) {
        CheckCycles(snap);
    } else if (elapsed <= *length) {
        ShowTimer(elapsed, *length, snap);
    } else if (State() == RoomState::Constructing) {
        _handler->ConstructRoom(this, _rss, RoomState::Idle);
    } else {
        // Upgrading is the one state left here, as JobLength gives a value for no others.
        OnUpgradeCompleted();
    }
}

void RoomController::ShowTimer(TimeSpan elapsed, TimeSpan total, bool snap) {
    // The remaining time is held at zero or above, so the text cannot show a negative span.
    _uiController->UpdateTimer(ElapsedShare(elapsed, total),
                               tools::TimeManager::GetHumanFormattedTimeSpan(std::max(total - elapsed, TimeSpan())),
                               snap);
}

void RoomController::CallRoomEvent(tools::GameEvents gameEvent, int amount) {
    StartCoroutine(CallRoomEventRoutine(gameEvent, amount));
}

engine::Routine RoomController::CallRoomEventRoutine(tools::GameEvents gameEvent, int amount) {
    co_await engine::Until([] { return BuildingSceneController::Instance()->IsStill(); });
    // Read after the wait, so the event describes the room as it is then. During construction
    // Type() is still the slot's former type, hence the other field.
    tools::RoomEventParams params(State() == RoomState::Constructing ? _rss->ConstructionType : Type());
    if (amount != 1) params.Add(tools::EventParamsConstants::AmountKey, amount);
    tools::CallEvent(gameEvent, params);
}

}  // namespace building
