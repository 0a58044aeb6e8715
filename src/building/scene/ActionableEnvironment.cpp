/*
 * Runs a countdown on a decoration and swaps its timer for a claim view when the target time is
 * reached. Init starts the CoolDown routine, which refreshes the label and the bar once a second
 * and ends in FinishProcess. TargetAction runs the callback given to Init.
 */
#include "building/scene/ActionableEnvironment.h"

#include <QJsonDocument>

#include "building/rooms/Production.h"
#include "progression/requirements/Requirement.h"
#include "tools/time/TimeManager.h"

namespace building {

void ActionableEnvironment::Awake() {
    if (IsUnlocked()) return;
    for (QQuickItem* child : childItems()) child->setVisible(false);
}

bool ActionableEnvironment::IsUnlocked() const {
    const std::string json = QJsonDocument::fromVariant(_unlockRequirement).toJson().toStdString();
    return protocol::FromJsonText<progression::Requirement>(json).CheckRequirement();
}

void ActionableEnvironment::Init(protocol::DateTime startTime, protocol::DateTime targetTime,
                                 std::function<void()> callback) {
    // While locked, nothing is stored and no timer starts, so Init has to be called again after
    // the requirement is met.
    if (!IsUnlocked()) return;
    _startTime = startTime;
    _targetTime = targetTime;
    _callback = std::move(callback);
    _internalCheck.Stop();
    _internalCheck = StartCoroutine(CoolDown());
}

engine::Routine ActionableEnvironment::CoolDown() {
    _claimParent->setVisible(false);
    _timerParent->setVisible(true);
    // A target already in the past skips the loop and shows the claim at once.
    while (tools::Now() < _targetTime) {
        UpdateTimer();
        co_await engine::Seconds(1);
    }
    FinishProcess();
}

void ActionableEnvironment::FinishProcess() {
    _internalCheck.Stop();
    _timerParent->setVisible(false);
    _claimParent->setVisible(true);
}

void ActionableEnvironment::UpdateTimer() {
    _timerLabel->SetText(tools::TimeManager::GetRichHumanFormattedTimeSpan(_targetTime - tools::Now()));
    // The bar drains: with 15 of 60 seconds gone it stands at 0.75.
    _timerFill->SetFillAmount(1 - ElapsedShare(tools::Now() - _startTime, _targetTime - _startTime));
}

void ActionableEnvironment::TargetAction() {
    if (_callback) _callback();
}

}  // namespace building
