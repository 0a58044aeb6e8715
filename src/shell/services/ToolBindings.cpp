/*
 * Connects the tools library to game data by handing it counters, conditions and callbacks, all in
 * Awake. Seen-counts come from the player profile, the back-key rule and swipe time from
 * GameConfig, and lobby entry goes through matchmaking. A change to the clock's tasks sets off a
 * partial save.
 */
#include "shell/services/ToolBindings.h"

#include "fight/config/FightingConfig.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/gestures/SwipeHandler.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace shell {
namespace {

class ProfileTriggerCounters : public tools::TriggerCounters {
public:
    int TimesSeen(const std::string& triggerID) const override {
        const auto& counters = player::PlayerProfile::Instance()->TriggersCounter();
        const auto entry = counters.find(triggerID);
        // A trigger that was never counted reads as 0 and is not added to the map.
        return entry == counters.end() ? 0 : entry->second;
    }

    int Increment(const std::string& triggerID) override {
        return player::PlayerProfile::Instance()->IncrementTriggerTimesSeen(triggerID, true);
    }
};

}  // namespace

void ToolBindings::Awake() {
    tools::EventsManager::Instance()->SetCounters(std::make_unique<ProfileTriggerCounters>());
    // HasTitleData is asked first, so GodBoxConfig is not read here until title data is there.
    tools::TransitionManager::Instance()->SetBackKeyCondition(
        [] { return GameConfig::HasTitleData() && GameConfig::GodBoxConfig().HasSeenLastFTUE(); });
    tools::TransitionManager::Instance()->SetLobby({
        .holds =
            [](const std::string& scene) {
                return scene == protocol::EnumName(tools::SceneIdentifier::MainAccessScene) ||
                       scene == protocol::EnumName(tools::SceneIdentifier::BuildingScene);
            },
        .enter = [] { matchmaking::MatchmakingManager::Instance()->LeaveRoomAndGoToBuilding(); },
    });
    tools::SwipeHandler::SetRecognitionTime([] { return GameConfig::FightingConfig().swipeRecognitionTime; });

    tools::TimeManager* clock = tools::TimeManager::Instance();
    // Bound before the subscription, so a save set off by a change already covers the tasks.
    player::SaveDataAttribute(*this, "_ongoingTasks", clock->OngoingTasks());
    clock->OnTasksChanged.Subscribe(this, [this] { PartialSave(); });
}

}  // namespace shell
