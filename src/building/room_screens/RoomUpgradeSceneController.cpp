/*
 * Shows a room's present and next level side by side, with the price, the time and a note on the
 * students at work. The button follows the player's soft currency: if it starts out disabled, a
 * way to get coins is offered and the balance is checked again afterwards. Accepting runs the
 * model's callback and takes no money here.
 */
#include "building/room_screens/RoomUpgradeSceneController.h"

#include "building/layout/BuildingFactory.h"
#include "building/room_screens/OfferCoins.h"
#include "building/scene/BuildingSceneController.h"
#include "building/scene/ContextualMenu.h"
#include "player/account/PlayerProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/state/RoomSaveState.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace building {

engine::Routine RoomUpgradeSceneController::InitializeScene() {
    ConfigureLevel();
    co_return;
}

void RoomUpgradeSceneController::ConfigureLevel() {
    const RoomData& data = *BuildingFactory::GetRoomConfiguration(Model()->rss->Type);
    const int level = Model()->rss->UpgradeLevel;
    // `at` throws if the room is already at its last level, so the screen must only be opened for
    // a room that has a next one.
    const RoomUpgradeConfiguration& next = data.RoomStats.at(level + 1);
    _currentLevel->Setup(data, data.RoomStats.at(level), level);
    _nextLevel->Setup(data, next, level + 1);
    _roomTitle = QString::fromStdString(data.RoomName());
    _costValue = next.UpgradePrice;
    _time = QString::fromStdString(
        tools::TimeManager::GetHumanFormattedTimeSpan(protocol::TimeSpan::FromSeconds(next.UpgradeTime)));
    _staffNote = StaffNote();
    emit shown();
    // Must follow the assignment of `_costValue`, which it compares with the balance.
    CheckForLevelUpButton();
}

QString RoomUpgradeSceneController::StaffNote() const {
    const player::RoomSaveState& room = *Model()->rss;
    // The note stays empty unless students are there and the room is working or full.
    if (room.currentStaff.empty() || (room.CurrentState != RoomState::Working && room.CurrentState != RoomState::Full))
        return {};
    std::vector<std::string> names;
    for (const auto& worker : room.currentStaff) {
        const auto* student = worker.staffData();
        // The bare ID stands in when no data is found for the student.
        names.push_back(student ? player::StaffConfiguration::GetStaffName(*student) : worker.staffID);
    }
    const std::string who = fmt::format("{}", fmt::join(names, ", "));
    // The choice rests on the total for the whole room: one finished cycle is enough for the text
    // about pay.
    const auto key = room.totalCyclesRuned() > 0 ? "Room.UpgradePaysStaff" : "Room.UpgradeEndsShift";
    return QString::fromStdString(tools::CountedText(key, static_cast<long long>(names.size()), who));
}

void RoomUpgradeSceneController::PostInitialization() {
    // Relies on `ConfigureLevel` having set the button.
    if (!_levelUpButton->Interactable()) StartCoroutine(OfferCoins(this, [this] { CheckForLevelUpButton(); }));
}

void RoomUpgradeSceneController::CheckForLevelUpButton() {
    // A balance equal to the price is enough.
    _levelUpButton->SetInteractable(player::PlayerProfile::Instance()->SoftCurrency() >= _costValue);
}

void RoomUpgradeSceneController::Accept() {
    // The building scene may not exist, in which case there is no menu to close.
    if (auto* scene = BuildingSceneController::Instance()) scene->Menu()->CloseContextualMenu();
    if (Model()->OnAccept) Model()->OnAccept();
    Close();
}

}  // namespace building
