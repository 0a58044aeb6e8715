/*
 * Gives the kinds of room their common parts: freeing students, offering a mini-game in place of a
 * plain claim, and showing what was earned. It shares one record object with the RoomController,
 * so a change made here is seen there at once, and is saved through that controller. Setup has to
 * come first, since the other methods use both pointers unchecked.
 */
#include "building/rooms/RoomSpecificControl.h"

#include "building/rooms/RoomController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "matchmaking/minigame/QTESceneModel.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/state/RoomSaveState.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

/// A dojo's kata comes first, until one mini-game has been won there.
std::string PickMiniGame(player::StaffDojo dojo) {
    const int won = player::PlayerProfile::Instance()->StatisticsManager().GetRecord(
        dojo, "QTECompleted", progression::StatisticUpdateMethod::Accumulative);
    const auto labelled = engine::Assets::KeysWithLabel(protocol::EnumName(dojo));
    if (won > 0 && !labelled.empty()) return engine::Random::Pick(labelled);
    // Also the fallback when no address carries the dojo's label, so there is always a game to
    // open.
    return dojo == player::StaffDojo::VantorZel ? "QTE_Vantor_Kata" : "QTE_Sorel_Kata";
}

}  // namespace

StudentIDs IDsOf(const std::vector<player::RoomStaffState>& staff) {
    StudentIDs ids;
    // The order of the staff is kept; AddStaffCallback compares this list with the chosen one
    // element by element.
    for (const auto& student : staff) ids.push_back(student.staffID);
    return ids;
}

void RoomSpecificControl::Setup(RoomController* roomController, std::shared_ptr<player::RoomSaveState> rss) {
    _roomController = roomController;
    _rss = std::move(rss);
}

void RoomSpecificControl::Dismiss(const StudentIDs& students) {
    for (const std::string& id : students) {
        // A student is freed only if an entry was really removed. An id no longer in this room is
        // skipped, so its busy mark is left alone.
        if (std::erase_if(_rss->currentStaff, [&](const auto& student) { return student.staffID == id; }) > 0) {
            player::VZProfile::Instance()->SetStaffBusy(id, false);
        }
    }
    _roomController->Save();
}

void RoomSpecificControl::OfferMiniGame(tools::SceneIdentifier scene, OnClaim onClaim) {
    shell::MasterPopupSceneModel choice(tools::Text("QTE.Optional.Title"), tools::Text("QTE.Optional.Description"));
    choice.OkButtonText = tools::Text("QTE.Optional.Play");
    choice.CancelButtonText = tools::Text("Room.Claim");
    choice.OnAccept = engine::Guard(this, [this, scene, onClaim] {
        SendToQTE(scene);
        // False tells the controller to play no feedback and leave the state alone.
        onClaim(false);
    });
    choice.OnClose = engine::Guard(this, [this, onClaim] {
        // The ids are read when the player answers, not when the offer opened, and payment
        // precedes the feedback that onClaim(true) starts.
        ClaimInmediatly(IDsOf(_rss->currentStaff), true);
        onClaim(true);
    });
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(choice));
}

void RoomSpecificControl::SendToQTE(tools::SceneIdentifier scene) {
    matchmaking::QTESceneModel model;
    model.Address = PickMiniGame(player::VZProfile::Instance()->CurrentDojo());
    model.rss = _rss;
    tools::OpenMainScene(scene, std::move(model), {.useTransitionAnimation = true});
}

void RoomSpecificControl::ShowEarnings(const std::string& text) {
    // Brings the claimable count level with the cycles run and saves it before the text changes.
    for (auto& student : _rss->currentStaff) student.rewardsEarned = student.cyclesRuned;
    _roomController->Save();
    // Set through the property system so that rewardChanged is raised; writing the member directly
    // would leave the view with the old text.
    setProperty("amountEarnedText", QString::fromStdString(text));
}

}  // namespace building
