/*
 * Drives the screen after a fight: it shows the amounts from before the count, tweens them to
 * their totals, then leads on to the advert offer and the stamps. InitializeScene sets the start
 * values and starts the entrance. Each count step takes its own duration, and a skip runs them all
 * with 0. Two flags order the end: _counted stops sounds and further skipping, _ended lets the
 * back button continue. After a watched advert the screen is closed and opened again on the same
 * model, which then holds the multiplied amounts.
 */
#include "fight/tally/FightingTallyController.h"

#include <algorithm>

#include "building/students/StudentLevelUpModel.h"
#include "engine/animator/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texts.h"
#include "fight/config/FightingConfig.h"
#include "fight/config/FightingModes.h"
#include "fight/tally/AdMultiplier.h"
#include "fight/tally/TallyCardItem.h"
#include "matchmaking/match/BackToLobby.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "matchmaking/stamp_card/TallyAdReward.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "player/widgets/StaffUIPresenter.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"
#include "social/league/PlayerProfileLeague.h"
#include "social/presence/PhotonChatManager.h"
#include "store/ads/AdManager.h"
#include "store/ads/AdRewardMultiplierPopupModel.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace fight {
namespace {

using tools::GameEvents;
using tools::SceneIdentifier;
using tools::TransitionManager;

constexpr char c_entranceState[] = "FighterTallyIn";

// Needs a selected mode, as the pointer is followed without a check.
const FightModeConfig& FoughtMode() {
    return *matchmaking::MatchmakingManager::Instance()->SelectedMode();
}

QString Grouped(double value) {
    return QString::fromStdString(engine::FormatNumber(value));
}

/// Empty for 0.
QString Signed(int value) {
    return value == 0 ? QString() : QString::asprintf("%+d", value);
}

}  // namespace

engine::Routine FightingTallyController::InitializeScene() {
    const FightingTallyModel& tally = *Model();
    _student->InitStaff(Student());
    // Keeps the student's display current until ContinueAndShowToStampsScreen unsubscribes.
    player::StaffState::OnStaffUpdate.Subscribe(this, [this](const auto&) { _student->InitStaff(Student()); });
    ShowXP(static_cast<float>(XPBeforeCount()));

    if (tally.HasCards()) {
        // Cards of the first bundle are shown. AdMultiplier goes through every bundle when it
        // pays.
        for (const auto& reward : tally.gachaReward.front().rewards) {
            engine::Instantiate<TallyCardItem>(_cardTemplate, _cardContainer)->Setup(reward);
        }
    }
    setProperty("showStats", !tally.HasCards());
    emit changed();  // Whether it counts on.
    // After an advert these are the unmultiplied amounts, so 100 coins at a multiplier of 3 count
    // from 100 to 300.
    setProperty("cash", Grouped(tally.shownBeforeAdvert.cash));
    setProperty("energy", Grouped(tally.shownBeforeAdvert.energy));
    setProperty("stars", Grouped(tally.shownBeforeAdvert.stars));
    setProperty("currentEnergy", Grouped(tally.lastEnergyCache + tally.shownBeforeAdvert.energy));
    emit summaryChanged();

    // The league display is set up before the entrance plays, so that it starts from the old
    // value.
    co_await _league->Init(&FoughtMode(), LeagueBeforeCount(), tally.medalsRewarded, tally.Result);
    shell::PlaySFX(shell::AudioID::sFightingTally);
    _entrance->Play(c_entranceState);
}

QVariantMap FightingTallyController::Summary() const {
    // Without a model the default one fills the map, so this can be asked for before the screen
    // has its data.
    const FightingTallyModel tally = Model() ? *Model() : FightingTallyModel();
    return {{"title", QString::fromStdString(tally.EndScreenTypeText)},
            {"result", QString::fromStdString(protocol::EnumName(tally.Result))},
            {"paid", Model() && FoughtMode().fightMode != FightModeType::TestDeck},
            {"xp", Signed(tally.xpRewarded)},
            {"medals", Signed(tally.medalsRewarded)},
            {"multiplier", QStringLiteral("x%1").arg(shell::GameConfig::FightingConfig().AdRewardMultiplier)},
            {"hasStars", shell::GameConfig::FightingModes().DailyRanking.isEnabled},
            {"hasCards", tally.HasCards()},
            {"cardsUsed", tally.statistics.cardsUsed},
            {"highestDamage", tally.statistics.highestDamageDone},
            {"energySpent", tally.statistics.energySpent},
            {"healthLost", tally.statistics.healthLost}};
}

const player::StaffState& FightingTallyController::Student() const {
    return *player::VZProfile::OwnedStaff().at(Model()->staffID);
}

// The student's XP already includes the reward, so the start is found by going back: 120 XP with
// 20 rewarded counts from 100. After an advert it starts and ends at 120.
int FightingTallyController::XPBeforeCount() const {
    // The advert multiplies no experience: a screen opened again after it has none to count.
    return Student().XP - (Model()->adRewardsMultiplied ? 0 : Model()->xpRewarded);
}

int FightingTallyController::LeagueBeforeCount() const {
    // Lost medals are negative, so a stat of 90 after losing 10 counts down from 100. Should the
    // reward exceed the stat, as with 8 medals and a stat of 5, the count starts at 0 and not at
    // -3.
    return std::max(0, FoughtMode().Stat() - (Model()->adRewardsMultiplied ? 0 : Model()->medalsRewarded));
}

void FightingTallyController::ShowXP(float xp) {
    const auto next = Student().NextUpgrade();
    // Without a further upgrade the XP serves as its own goal, which fills the bar.
    _student->SetUpgradeProgressBar(xp, next ? static_cast<float>(next->xp) : xp);
}

// The tween keeps the property's pointer and not a copy of the text, so pass a string literal or
// one that lives as long. The tween is stored so that SkipTallyAnimation can complete it.
void FightingTallyController::Count(const char* property, int from, int to, float seconds) {
    _counts.push_back(engine::TweenFloat(this, static_cast<float>(from), static_cast<float>(to), seconds,
                                         [this, property](float value) { setProperty(property, Grouped(value)); }));
    PlayCountSound(to - from, seconds);
}

// Plays the counting sound with its pitch gliding up to 1.5 for a gain or down to 0.5 for a loss.
// Nothing is played for no change or once the count is over.
void FightingTallyController::PlayCountSound(int change, float seconds) {
    if (change == 0 || _counted) return;
    // Several counts share one sound. The old glide is ended so that two do not set the pitch in
    // turn.
    _pitch.Kill();
    _countSound.SetClip(_countSoundKey.toStdString());
    _countSound.Play();
    _pitch = engine::TweenFloat(this, 1, change > 0 ? 1.5f : 0.5f, seconds,
                                [this](float pitch) { _countSound.SetPitch(pitch); });
}

void FightingTallyController::TweenCash(float seconds) {
    Count("cash", Model()->shownBeforeAdvert.cash, Model()->cashRewarded, seconds);
}

void FightingTallyController::TweenEnergy(float seconds) {
    Count("energy", Model()->shownBeforeAdvert.energy, Model()->energyRewarded, seconds);
}

void FightingTallyController::TweenCurrentEnergyValue(float seconds) {
    // Ends at the energy the profile holds now, not at a sum of the rewards.
    Count("currentEnergy", Model()->lastEnergyCache + Model()->shownBeforeAdvert.energy,
          player::PlayerProfile::Instance()->Energy(), seconds);
}

void FightingTallyController::TweenMultiplierLabels() {
    // The sound belongs to the label's first appearance. A skip after the label is already up
    // calls this again without repeating it.
    if (Model()->adRewardsMultiplied && !property("showMultiplier").toBool()) {
        shell::PlaySFX(shell::AudioID::FightingBonusReward);
    }
    setProperty("showMultiplier", Model()->adRewardsMultiplied);
}

void FightingTallyController::TweenStars(float seconds) {
    // If the backend refused the extra stars, both ends are equal after an advert and the count
    // stays silent.
    Count("stars", Model()->shownBeforeAdvert.stars, Model()->starsRewarded, seconds);
}

void FightingTallyController::TweenXP(float seconds) {
    const int xp = Student().XP;
    const int before = XPBeforeCount();
    _counts.push_back(engine::TweenFloat(this, static_cast<float>(before), static_cast<float>(xp), seconds,
                                         [this](float value) { ShowXP(value); }));
    PlayCountSound(xp - before, seconds);
}

void FightingTallyController::TweenLeague(float seconds) {
    const int stat = FoughtMode().Stat();
    const int before = LeagueBeforeCount();
    _counts.push_back(engine::TweenFloat(this, static_cast<float>(before), static_cast<float>(stat), seconds,
                                         [this](float value) { _league->UpdateLeagueValue(value); }));
    PlayCountSound(stat - before, seconds);
}

void FightingTallyController::CheckNextLeague() {
    setProperty("nextLeagueReached",
                Model()->medalsRewarded > 0 && _league->RequirementReached(static_cast<float>(FoughtMode().Stat())));
}

void FightingTallyController::ShowCardRewardValues(float seconds) {
    const auto items = engine::FindAllInChildren<TallyCardItem>(_cardContainer);
    for (TallyCardItem* item : items) _counts.push_back(item->Reveal(seconds));
    // The number of cards stands in for a change: no cards means no sound, any card a rising one.
    PlayCountSound(static_cast<int>(items.size()), seconds);
}

void FightingTallyController::EndTally() {
    if (_counted) return;
    setProperty("counted", true);
    // _ended follows when the event's handling is finished. Until then OnBack calls
    // SkipTallyAnimation, which returns because the count is over, so the press has no effect.
    tools::CallEvent(GameEvents::OnTallyEnded,
                     tools::GeneralEventParams().Finally(engine::Guard(this, [this] { _ended = true; })));
}

// Jumps to the final state of the whole screen. It works whether or not some of the counts have
// already started.
void FightingTallyController::SkipTallyAnimation() {
    if (_counted) return;
    // Comes first, because the steps below would otherwise start the counting sound again.
    EndTally();
    _entrance->Play(c_entranceState, 1);
    _countSound.Stop();
    // Every step runs, even one that is already under way, since those not yet started would have
    // nothing to complete.
    for (const auto step : {&FightingTallyController::TweenCash, &FightingTallyController::TweenEnergy,
                            &FightingTallyController::TweenCurrentEnergyValue, &FightingTallyController::TweenStars,
                            &FightingTallyController::TweenXP, &FightingTallyController::TweenLeague,
                            &FightingTallyController::ShowCardRewardValues}) {
        (this->*step)(0);
    }
    // An earlier tween of a value may still be running next to its new one. Completing both leaves
    // no running one to overwrite the result, and both have the same target.
    for (const engine::Tween& count : _counts) count.Complete();
    TweenMultiplierLabels();
    CheckNextLeague();
}

void FightingTallyController::OnBack() {
    // The first press ends the animation, and a press after the tally has ended leaves the screen.
    _ended ? OnTallyContinue() : SkipTallyAnimation();
}

void FightingTallyController::GoToLevelUp() {
    // Not before the count is over, so the popup does not cover running numbers.
    if (!_counted) return;
    tools::OpenPopup(SceneIdentifier::StudentLevelUpInfo,
                     building::StudentLevelUpModel(player::VZProfile::FindOwnedStaff(Model()->staffID),
                                                   player::StaffConfiguration::GetStaffName(*Student().StaffData())));
}

void FightingTallyController::OnTallyContinue() {
    // A second press would otherwise open a second popup or count the fight towards the reward
    // twice.
    if (std::exchange(_continued, true)) return;
    Model()->enableMultiplierPopup ? ShowWatchAnAdPopup() : ContinueAndShowToStampsScreen();
}

// Both answers lead on: a skip goes to the stamps, a play to the advert, which itself goes to the
// stamps when cancelled.
void FightingTallyController::ShowWatchAnAdPopup() {
    store::AdRewardMultiplierPopupModel offer;
    offer.OnSkip = engine::Guard(this, [this] { ContinueAndShowToStampsScreen(); });
    offer.OnPlay = engine::Guard(this, [this] { StartCoroutine(WatchAdvert()); });
    tools::OpenPopup(SceneIdentifier::AdRewardMultiplierPopUp, std::move(offer), {.queueOnWorking = true});
}

// Waits for the advert to be finished or cancelled, whichever is reported, and pays the extra
// rewards when it was watched.
engine::Routine FightingTallyController::WatchAdvert() {
    const engine::Pending<> advert;
    auto* ads = store::AdManager::Instance();
    // Subscribed before the advert is shown, so that an immediate cancel is not missed.
    ads->AdCancelledCallback.Subscribe(this, advert.Resolver(false));
    TransitionManager::Instance()->DisplayOverlay(true);
    ads->ShowRewardVideo(advert.Resolver(true), store::EAdEvent::adsRoom);
    const bool watched = co_await advert;
    // This callback belongs to one advert. Left in place, it would answer for a later one too.
    ads->AdCancelledCallback.Unsubscribe(this);
    // The overlay stays up during the payment, which can wait for the backend.
    if (watched) co_await ProcessAndUpdateAdMultipliedBundle(Model());
    TransitionManager::Instance()->DisplayOverlay(false);
    if (!watched) {
        ContinueAndShowToStampsScreen();
        co_return;
    }

    // The whole screen plays again, with the multiplied amounts.
    const auto model = BaseModel();
    TransitionManager::Instance()->CloseLastSceneWithIdentifier(SceneIdentifier::FightingTally);
    tools::OpenPopup(SceneIdentifier::FightingTally, model, {.queueOnWorking = true});
}

// Leaves the results, either for the lobby after a test fight or for the stamp card after any
// other.
void FightingTallyController::ContinueAndShowToStampsScreen() {
    player::StaffState::OnStaffUpdate.Unsubscribe(this);
    const EndScreenType result = Model()->Result;
    if (FoughtMode().fightMode == FightModeType::TestDeck) {
        // Any result other than a win is reported as lost, a tie included.
        tools::CallEvent(result == EndScreenType::Winner ? GameEvents::OnPostFightWon : GameEvents::OnPostFightLost,
                         tools::GeneralEventParams().Finally([] {
                             // The way to the lobby waits until the event's handling is finished.
                             // A test fight ends here and does not count towards the reward.
                             social::PhotonChatManager::Instance()->ChangeUserStatusFromPlayingToOnline();
                             matchmaking::BackToLobby::ToLobby();
                         }));
        return;
    }
    _resultsContainer->setVisible(false);
    auto* progress = player::VZProfile::Instance();
    // Raised before the stamps are displayed, so that this fight is already counted when they
    // appear.
    progress->SetFightsTowardsReward(progress->FightsTowardsReward() + 1);
    _stampCard->DisplayStamps(result);
}

}  // namespace fight
