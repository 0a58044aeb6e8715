/*
 * Turns a room's record into the values its view is drawn from, moves the timer bar and plays the
 * claim animation. Show derives the visible areas afresh from the state, while UpdateTimer is fed
 * separately on each check of a job. The claim runs as a coroutine and reports its end through a
 * callback. The record is read here and never changed.
 */
#include "building/rooms/RoomUIHandler.h"

#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/state/RoomSaveState.h"
#include "shell/audio/AudioManager.h"

namespace building {
namespace {

constexpr float kClaimPlayedShare = 0.95F;
constexpr float kSmallestFillStep = 1.0F / 1000;

QVariantList LooksOf(const std::vector<player::RoomStaffState>& staff) {
    using player::StaffConfiguration;
    QVariantList looks;
    for (const auto& worker : staff) {
        const auto student = worker.staffState();
        // A worker whose student cannot be found is left out, so the list may be shorter than the
        // staff.
        if (!student) continue;
        looks << QVariantMap{
            {"id", QString::fromStdString(student->id)},
            {"portrait", QString::fromStdString(StaffConfiguration::GetStaffImageMediumAddress(student->id))},
            {"fighter", QString::fromStdString(StaffConfiguration::GetStaff3DFighter(student.get()))},
            {"belt", student->GetBeltColorUI()}};
    }
    return looks;
}

}  // namespace

void RoomUIHandler::Show(const player::RoomSaveState& rss) {
    using enum RoomState;
    const RoomState state = rss.CurrentState;
    _roomID = QString::fromStdString(rss.RoomID);
    // Levels are stored from 0 and shown from 1.
    _level = rss.UpgradeLevel + 1;
    // This can only switch the area off; SetCreateRoomArea is what asks for it.
    _createRoomArea &= state == Inactive;
    _startWorkingArea = state == Idle;
    _workingArea = state == Working || state == Full;
    _timerArea = state == Working || state == Constructing || state == Upgrading;
    // Relies on the line for _workingArea above. A Full room has this area but no timer.
    _rewardArea = _workingArea && rss.totalCyclesRuned() > 0;
    _upgradeArea = state == Upgrading || state == Upgraded;
    setProperty("students", LooksOf(rss.currentStaff));
    // Plain assignments raise no signal, so this comes last, once all the values agree.
    emit shown();
}

void RoomUIHandler::UpdateTimer(float normalizedValue, const std::string& timerText, bool snap) {
    setProperty("timerText", QString::fromStdString(timerText));
    // The bar eases forward only. When a new cycle takes it from 0.98 to 0.02 it jumps, rather
    // than running backwards.
    const bool eases = !snap && normalizedValue >= _timerFill;
    // The same target is already being approached, so restarting the tween would only slow it.
    if (eases && normalizedValue == _fillTarget && _fillTween.IsActive()) return;
    // Set before the tween starts, because its callback uses this to recognise the final value.
    _fillTarget = normalizedValue;
    _fillTween.Kill();
    if (eases) {
        // In a job of 3600 s one tick moves the bar by about 0.0003, below the smallest step, so
        // just the final value is written.
        _fillTween = engine::TweenFloat(this, _timerFill, normalizedValue, 1, [this](float fill) {
                         // Steps too small to see would wake the bar's bindings in every frame.
                         if (fill == _fillTarget || std::abs(fill - _timerFill) >= kSmallestFillStep) {
                             setProperty("timerFill", fill);
                         }
                     }).SetEase(engine::Ease::Linear);
    } else {
        setProperty("timerFill", normalizedValue);
    }
}

void RoomUIHandler::ClaimRewardFeedback(std::function<void()> onFeedbackEnded) {
    StartCoroutine(PlayClaim(std::move(onFeedbackEnded)));
}

engine::Routine RoomUIHandler::PlayClaim(std::function<void()> onEnded) {
    shell::PlaySFX(shell::AudioID::ClaimRoomCycle);
    if (_rewardAnimator) {
        _rewardAnimator->SetTrigger("Claim");
        // Also ends when the animator leaves the Claim state, so a changed animation cannot hold
        // the callback back for good.
        co_await engine::While([this] {
            return _rewardAnimator->IsName("Claim") && _rewardAnimator->NormalizedTime() < kClaimPlayedShare;
        });
    }
    // ForceClaim passes an empty function. Without an animator this is reached at once.
    if (onEnded) onEnded();
}

}  // namespace building
