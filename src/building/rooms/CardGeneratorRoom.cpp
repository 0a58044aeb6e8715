#include "building/rooms/CardGeneratorRoom.h"

#include "player/backend/PlayFabManager.h"
#include "player/state/RoomSaveState.h"
#include "progression/packs/RewardRevealCardGachaSceneModel.h"
#include "protocol/backend/PlayFabError.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

constexpr const char* kPackContext = "card_generator";

void RevealPacks(const std::vector<progression::RewardsBundle>& packs, std::vector<std::string> contexts) {
    progression::RewardRevealCardGachaSceneModel model;
    model.gachas = packs;
    model.contexts = std::move(contexts);
    tools::OpenPopup(tools::SceneIdentifier::RewardsGachaScreen, std::move(model),
                     {.useTransitionOverlay = true, .queueOnWorking = true});
}

void ReportDelayedPacks(const protocol::PlayFabError&) {
    tools::TransitionManager::Instance()->DisplayOverlay(false);
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp,
                     shell::MasterPopupSceneModel(tools::Text("Common.Attention"), tools::Text("Message.CardsDelayed")),
                     {.queueOnWorking = true});
}

}  // namespace

tools::SceneIdentifier CardGeneratorRoom::StudentAssignmentScreen() const {
    return tools::SceneIdentifier::AssignStudentCardGeneratorScreen;
}

void CardGeneratorRoom::Claim(OnClaim onClaim) {
    OfferMiniGame(tools::SceneIdentifier::QTEScene_CardGenerator, std::move(onClaim));
}

void CardGeneratorRoom::ClaimInmediatly(const StudentIDs& students, bool displayReward) {
    if (students.empty()) return;
    const std::vector<std::string> contexts(students.size(), kPackContext);
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    const auto onPacks = [contexts, displayReward](const std::vector<progression::RewardsBundle>& packs) {
        tools::TransitionManager::Instance()->DisplayOverlay(false);
        if (displayReward && !packs.empty()) RevealPacks(packs, contexts);
    };
    player::PlayFabManager::RequestCardGacha(contexts, students, onPacks, ReportDelayedPacks, true);
    // The packs are owed from here on, whatever becomes of the request: the room must not offer them again.
    Dismiss(students);
}

void CardGeneratorRoom::UpdateReward() {
    ShowEarnings(fmt::format("x{0}", _rss->totalCyclesRuned()));
}

}  // namespace building
