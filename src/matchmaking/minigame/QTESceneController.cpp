/*
 * Carries a mini-game from loading through countdown and play to its tally, with an advert offer
 * in between after a loss. The handler's steps report into OnStepEnded, the score decides when the
 * game is over, and EndInTally hands the result to the subclass. Methods test _phase on entry, so
 * a repeated or late call has no effect. The engine's time scale is shared state: play changes it,
 * and pausing, reaching the tally or leaving must bring it back to 1.
 */
#include "matchmaking/minigame/QTESceneController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "matchmaking/qte/QTEHandler.h"
#include "player/account/PlayerProfile.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/statistics/StatisticType.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "store/ads/AdManager.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace matchmaking {
namespace {

constexpr float c_tallyEntryDelay = 3;
constexpr float c_slowMotionSeconds = 3;
constexpr float c_goSeconds = 0.7f;
constexpr float c_tallyMusicVolume = 0.3f;
constexpr float c_tallyMusicFadeSeconds = 3;
constexpr const char* c_slowMotionTween = "SlowMo";

// The result becomes the time scale during play. The steps run on scaled time, so a higher value
// shortens each of them.
float SpeedForThisPlayer() {
    const auto record = [](progression::StatisticType type) {
        return player::PlayerProfile::Instance()->StatisticsManager().GetRecord(
            protocol::EnumName(type), progression::StatisticUpdateMethod::Accumulative);
    };
    return QTESpeed(record(progression::StatisticType::QTECompleted), record(progression::StatisticType::QTEPlayed),
                    shell::GameConfig::PlayerConfig().QTEDificultyMultiplier());
}

void RestoreNormalSpeed() {
    // The tween goes first, since a running one would overwrite the 1 with its own next value.
    engine::Tween::KillById(c_slowMotionTween);
    engine::Time::SetTimeScale(1);
}

}  // namespace

engine::Routine QTESceneController::InitializeScene() {
    tools::DisconnectionHandler::OnDisconnectDisplay.Subscribe(this, &QTESceneController::PauseQTE);
    tools::DisconnectionHandler::OnDisconnectClose.Subscribe(this, &QTESceneController::ResumeQTE);

    _locKey = QString::fromStdString(QTETextKey(Model()->Address));
    _inVantorZel = player::VZProfile::Instance()->CurrentDojo() == player::StaffDojo::VantorZel;
    const auto& students = Model()->rss->currentStaff;
    // An empty room, or a first student without a state, leaves the picture empty and the belt
    // white.
    if (const auto first = students.empty() ? nullptr : students.front().staffState()) {
        _student = QString::fromStdString(player::StaffConfiguration::GetStaffImageLargeAddress(*first));
        _studentBelt = first->GetBeltColorUI();
    }

    _handler = engine::Instantiate<QTEHandler>(Model()->Address, _canvas);
    if (!_handler) {
        // _handler stays null here, and PostInitialization then goes straight to the tally.
        co_return;
    }
    _handler->Init([this](QTEStep& step) { OnStepEnded(step, true); },
                   [this](QTEStep& step) { OnStepEnded(step, false); });
    _tries = _score.triesLeft = _handler->Tries();
    // Read after Init, which is what fills the handler's list of steps.
    _steps = _handler->Steps();
    emit changed();
}

void QTESceneController::PostInitialization() {
    if (!_handler) {
        EndInTally(false, false);  // The missing template has been logged; the plain reward is still due.
        return;
    }
    const auto introduce = [this] {
        shell::AudioManager::Instance()->PlayCrossFade(_inVantorZel ? shell::AudioID::QTEVantorMusic
                                                                    : shell::AudioID::QTESorelMusic);
        // Tested so that a repeated call cannot throw a game that has moved on back to its
        // introduction.
        if (_phase == Phase::Loading) {
            SetPhase(Phase::Introduction);
        }
    };
    tools::CallEvent(tools::GameEvents::OnQTEStart,
                     tools::GeneralEventParams().Finally(engine::Guard(this, introduce)));
}

void QTESceneController::OnExit() {
    tools::DisconnectionHandler::OnDisconnectDisplay.Unsubscribe(this);
    tools::DisconnectionHandler::OnDisconnectClose.Unsubscribe(this);
    // Leaving during play or slow motion would otherwise carry the altered time scale into the
    // next scene.
    RestoreNormalSpeed();
}

void QTESceneController::SetPhase(Phase phase) {
    _phase = phase;
    emit changed();
}

// Serves both the first start and the return from a pause. The phase changes before the coroutine
// starts, so a second press finds Countdown and is ignored.
void QTESceneController::StartCountDown() {
    if (_phase == Phase::Introduction || _phase == Phase::Paused) {
        SetPhase(Phase::Countdown);
        _countdown = StartCoroutine(CountDown());
    }
}

// Shows 3, 2 and 1 for a second each and the go text for 0.7, so play begins after 3.7 seconds at
// a time scale of 1.
engine::Routine QTESceneController::CountDown() {
    for (int count = 3; count > 0; --count) {
        emit countedDown(QString::number(count));
        co_await engine::Seconds(1);
    }
    emit countedDown(QString::fromStdString(tools::Text("Common.Go") + "!"));
    co_await engine::Seconds(c_goSeconds);
    // The phase must be Playing before the first step starts, because OnStepEnded drops outcomes
    // in any other phase. After a pause the launch skips the steps already judged and replays the
    // interrupted one from its beginning.
    SetPhase(Phase::Playing);
    _handler->LaunchQTE();
    engine::Time::SetTimeScale(SpeedForThisPlayer());
}

void QTESceneController::OnStepEnded(const QTEStep& step, bool success) {
    if (_phase != Phase::Playing) {
        return;
    }
    shell::PlaySFX(success ? shell::AudioID::QTEPositive : shell::AudioID::QTENegative);
    // Empty while the game goes on; otherwise it holds whether the game was won.
    const std::optional<bool> won = _score.Count(success, _handler->IsLastStep(step));
    emit changed();
    emit stepEnded(success, step.mapToItem(_canvas, step.GetFeedbackPos()));
    if (won) {
        StartCoroutine(QTEPlayedRoutine(*won));
    }
}

engine::Routine QTESceneController::QTEPlayedRoutine(bool win) {
    // Also kills the timers that would still start further steps.
    _handler->StopQTE();
    engine::Time::SetTimeScale(1);
    engine::TweenFloat(this, 1, 0, c_slowMotionSeconds, engine::Time::SetTimeScale).SetId(c_slowMotionTween);
    SetPhase(win ? Phase::Won : Phase::Lost);

    tools::CallEvent(tools::GameEvents::OnQTEPlayed);
    if (win) {
        tools::CallEvent(tools::GameEvents::OnQTEComplete);
    }
    if (win && _score.wrongSteps == 0) {
        tools::CallEvent(tools::GameEvents::OnQTEPerfectComplete);
    }

    // Waits in real time, because the time scale is falling to 0 and a scaled wait would stretch
    // with it.
    co_await engine::RealSeconds(c_tallyEntryDelay);
    RestoreNormalSpeed();
    if (win) {
        EndInTally(true, false);
    } else {
        AskForAd();
    }
}

// The first callback accepts the advert, the second declines it and settles for the plain reward.
void QTESceneController::AskForAd() {
    SetPhase(Phase::AskingForAd);
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp,
                     shell::MasterPopupSceneModel(tools::Text("QTE.AskForAd.Title"), tools::Text("QTE.AskForAd.Desc"),
                                                  engine::Guard(this, [this] { ShowAd(); }),
                                                  engine::Guard(this, [this] { EndInTally(false, false); })),
                     {.queueOnWorking = true});
}

// A cancelled advert ends in the plain tally, a watched one in the multiplied tally. EndInTally
// removes the subscription on either way out.
void QTESceneController::ShowAd() {
    auto* ads = store::AdManager::Instance();
    ads->AdCancelledCallback.Subscribe(this, [this] { EndInTally(false, false); });
    ads->ShowRewardVideo(engine::Guard(this, [this] { EndInTally(false, true); }), store::EAdEvent::qteAd);
}

void QTESceneController::EndInTally(bool win, bool adMultiplier) {
    // Only the first call counts. DisplayTally may pay the reward, so a second pass, say from a
    // cancellation after a reward, would pay twice.
    if (_phase == Phase::Tally) {
        return;
    }
    store::AdManager::Instance()->AdCancelledCallback.Unsubscribe(this);
    SetPhase(Phase::Tally);
    shell::AudioManager::Instance()->FadeMusicVolume(c_tallyMusicVolume, c_tallyMusicFadeSeconds);
    DisplayTally(win, adMultiplier);
}

void QTESceneController::ShowTally(const std::vector<int>& expGained, bool win, bool adMultiplier) {
    _tallyScreen->Display(_locKey.toStdString(), Model()->rss->currentStaff, _score, expGained, win, adMultiplier);
}

// Won, Lost and the phases after them are left alone, as the result is already decided. The
// countdown has to be stopped too, or it would launch the steps during the pause.
void QTESceneController::PauseQTE() {
    if (_phase == Phase::Introduction || _phase == Phase::Countdown || _phase == Phase::Playing) {
        _handler->StopQTE();
        _countdown.Stop();
        engine::Time::SetTimeScale(1);
        SetPhase(Phase::Paused);
    }
}

// Play returns by way of a full countdown, even when the pause began in the introduction.
void QTESceneController::ResumeQTE() {
    if (_phase == Phase::Paused) {
        StartCountDown();
    }
}

}  // namespace matchmaking
