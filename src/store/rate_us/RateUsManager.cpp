/*
 * Hangs three triggers on game events that together decide when the player is asked for a rating.
 * One enables rating after a certain mission set, one counts down fights, and one checks on
 * entering the main access scene whether the prompt is due. The player's answer and the counter
 * live in PlayerProfile, while the triggers and the open-prompt flag last for the run.
 */
#include "store/rate_us/RateUsManager.h"

#include "engine/core/PerRun.h"
#include "player/account/PlayerProfile.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace store {
namespace {

using player::PlayerProfile;

// `requested` is true from the moment the prompt is asked for until it is destroyed, which covers
// the time it waits in the queue.
struct RatingPrompt {
    std::vector<tools::GameTriggerBase> triggers;
    bool requested = false;
};

}  // namespace

void RateUsManager::Init() {
    using tools::GameEvents;
    using tools::GameTriggerBase;
    using Params = const tools::GeneralEventParams&;

    auto* profile = PlayerProfile::Instance();
    if (profile->HasRated()) {
        return;
    }
    if (profile->HasPassedOneDaySinceLastRatedPopUpSeen()) {
        profile->ForceAtLeastOneFightForRatingCounter();
    }

    auto enable = GameTriggerBase::CreateExecuteAlways(GameEvents::OnMissionSetCompleted, "EnableRateUs",
                                                       [](Params) { PlayerProfile::Instance()->EnableRateUs(); });
    // Narrows the trigger to this one mission set.
    enable.AdditionalParams[tools::EventParamsConstants::MissionSetIDKey] = std::string("Sorel.C01");
    enable.TriggerCount = 1;

    auto& triggers = engine::PerRun<RatingPrompt>().triggers;
    triggers = {
        enable,
        GameTriggerBase::CreateExecuteAlways(GameEvents::OnMainAccessSceneEnter, "ShowRateUs",
                                             [](Params) { CheckForRateUsPopUp(); }),
        GameTriggerBase::CreateExecuteAlways(GameEvents::OnFightEnd, "DecrementFightsForRating",
                                             [](Params) { PlayerProfile::Instance()->DecrementFightsForRating(); }),
    };
    // Subscribes the stored elements, not the local `enable`, which is gone when Init returns.
    for (GameTriggerBase& trigger : triggers) {
        trigger.SubscribeOnConditions();
    }
}

bool RateUsManager::CanShowRateUsPopUp() {
    return PlayerProfile::Instance()->CanRate();
}

void RateUsManager::CheckForRateUsPopUp() {
    if (CanShowRateUsPopUp()) {
        ShowRateUsPopUp();
    }
}

void RateUsManager::ShowRateUsPopUp() {
    // The exchange sets the flag and yields its old value, so only the first of several calls
    // opens the pop-up.
    if (!std::exchange(engine::PerRun<RatingPrompt>().requested, true)) {
        tools::OpenPopup(tools::SceneIdentifier::RateUsPopUp, {}, {.queueOnWorking = true});
    }
}

void RateUsManager::NotifyPopUpClosed() {
    engine::PerRun<RatingPrompt>().requested = false;
}

}  // namespace store
