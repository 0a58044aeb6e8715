/*
 * Handles what is special to the room that pays in card packs. `Claim` goes by way of a mini-game,
 * while `ClaimInmediatly` asks the backend for the packs and sends the students home without
 * waiting for the answer.
 */
#include "building/rooms/CardGeneratorRoom.h"

#include "player/backend/PlayFabManager.h"
#include "player/state/RoomSaveState.h"
#include "progression/rewards/RewardsBundle.h"
#include "protocol/backend/PlayFabError.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

constexpr const char* kPackContext = "card_generator";

}  // namespace

tools::SceneIdentifier CardGeneratorRoom::StudentAssignmentScreen() const {
    return tools::SceneIdentifier::AssignStudentCardGeneratorScreen;
}

void CardGeneratorRoom::Claim(OnClaim onClaim) {
    OfferMiniGame(tools::SceneIdentifier::QTEScene_CardGenerator, std::move(onClaim));
}

void CardGeneratorRoom::ClaimInmediatly(const StudentIDs& students, bool displayReward) {
    if (students.empty()) return;
    // One context for each student, so three students request three packs.
    const std::vector<std::string> contexts(students.size(), kPackContext);
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    // Runs when the answer comes, perhaps after this call has returned, so it holds copies and
    // does not refer to the room.
    const auto onPacks = [contexts, displayReward](const player::PlayFabManager::Bundles& packs) {
        tools::TransitionManager::Instance()->DisplayOverlay(false);
        // Without `displayReward` the packs are still requested, but not shown.
        if (displayReward && !packs.empty()) player::PlayFabManager::DisplayCardPacks(packs, contexts, {});
    };
    const auto onFailure = [](const protocol::PlayFabError&) {
        player::PlayFabManager::ReportDelayedCardPacks("Message.CardsDelayed");
    };
    player::PlayFabManager::RequestCardGacha(contexts, students, onPacks, onFailure, true);
    // The packs are owed from here on, whatever becomes of the request: the room must not offer them again.
    Dismiss(students);
}

void CardGeneratorRoom::UpdateReward() {
    // Shows the room's total, so 3 appears as "x3".
    ShowEarnings(fmt::format("x{0}", _rss->totalCyclesRuned()));
}

}  // namespace building
