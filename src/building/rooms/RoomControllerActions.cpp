// What the player does to a room: building, rushing, upgrading, dressing and selecting it.

#include "building/catalogue/RoomsConfiguration.h"
#include "building/layout/BuildingHandler.h"
#include "building/layout/Rush.h"
#include "building/room_screens/RoomUpgradeSceneModel.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "building/scene/ContextualMenu.h"
#include "building/skins/RoomSkinSelectionModel.h"
#include "player/account/PlayerProfile.h"
#include "player/config/SkinsConfiguration.h"
#include "player/progress/VZProfile.h"
#include "player/state/RoomSaveState.h"
#include "progression/statistics/StatisticManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/BotomPopupSceneModel.h"
#include "store/analytics/MonetizationEvents.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace building {
namespace {

constexpr const char* kBuildableRoomID = "CardGenerator";

// The price goes in as a negative change, so 500 is passed as -500. Callers go on with the
// purchase only when this returns true.
bool SpendOnRoom(int price, store::ESoftProductPurchasable kind) {
    return player::PlayerProfile::Instance()->ModifySoftCurrency(-price, true, store::ESoftSources::eNone, kind);
}

struct RushKind {
    const char* titleKey;
    store::EHardProductPurchasable spend;
};

// The default serves a rush of the students' work, which has its own title and is booked under no
// special product.
RushKind RushKindOf(RoomState state) {
    using enum store::EHardProductPurchasable;
    switch (state) {
        case RoomState::Constructing: return {"Common.Rush", eConstructionRush};
        case RoomState::Upgrading: return {"Upgrade.Rush", eUpgradeRush};
        default: return {"Training.Rush", eNone};
    }
}

}  // namespace

void RoomController::ReactToConstructionMode(bool edit) {
    // Only an empty slot can offer building. RoomUIHandler::Show clears the area again once the
    // room has left Inactive.
    if (State() == RoomState::Inactive) _uiController->SetCreateRoomArea(edit);
}

void RoomController::OpenStore() {
    // For an empty slot this goes no further than releasing the camera if the slot was selected. A
    // room in another state may be selected here, and the test below then ends the call.
    SelectRoom();
    if (FollowsCameraDrag() || State() != RoomState::Inactive) return;
    if (const RoomData* kind = shell::GameConfig::RoomsConfig().Rooms(kBuildableRoomID)) ConfirmationPopup(*kind);
}

void RoomController::ConfirmationPopup(const RoomData& conf) {
    WithdrawOffer();
    shell::BotomPopupSceneModel offer;
    offer.Title = conf.RoomName();
    offer.Picture = conf.ThumbnailImg();
    offer.RushMode = true;
    offer.Type = player::ECurrencyType::eSoft;
    offer.CurrencyCost = conf.CurrentConstructionPrice();
    // The configuration is captured by reference and read when the player accepts, so it must
    // outlive the pop-up. OpenStore passes an entry of the game's configuration, not a local copy.
    offer.OnAccept = engine::Guard(this, [this, &conf] {
        if (PayAndSetRoomType(conf)) _handler->ConstructRoom(this, _rss, RoomState::Idle);
    });
    offer.OnClose = engine::Guard(this, [] { BuildingSceneController::Instance()->ToggleConstructionMode(true); });
    tools::OpenPopup(tools::SceneIdentifier::BottomPopUp, std::move(offer));
}

bool RoomController::PayAndSetRoomType(const RoomData& conf) {
    // Payment comes before any change to the record, so a refused payment leaves the slot as it
    // was.
    if (!SpendOnRoom(conf.CurrentConstructionPrice(), store::ESoftProductPurchasable::eRoomPurchase)) return false;
    SetRoomType(conf);
    return true;
}

void RoomController::SetRoomType(const RoomData& conf) {
    // Must be set before Enter, whose check looks up the construction time by this type.
    _rss->ConstructionType = conf.Type;
    shell::PlaySFX(shell::AudioID::StartingConstruction);
    Enter(RoomState::Constructing);
}

void RoomController::Rush() {
    if (FollowsCameraDrag()) return;
    const auto timeLeft = TimeLeft();
    if (!timeLeft) {
        tools::Toast(tools::Text("Message.NothingToRush"));
        return;
    }
    // The time left is that of this moment. RushCallback measures it again, because the job runs
    // on while the offer is open.
    OfferRush(tools::Text(RushKindOf(State()).titleKey), *timeLeft, engine::Guard(this, [this] { RushCallback(); }));
}

void RoomController::RushCallback() {
    const auto timeLeft = TimeLeft();
    // The price follows the time left now: an offer opened at 30 s and accepted 10 s later is paid
    // for 20 s. If the job has ended meanwhile, the first test fails and PayForRush is not called.
    if (!timeLeft || !PayForRush(*timeLeft, RushKindOf(State()).spend)) {
        spdlog::info("Not enough money for rush or room was contructed when this happened");
    } else if (State() == RoomState::Constructing) {
        _handler->ConstructRoom(this, _rss, RoomState::Idle);
    } else if (State() == RoomState::Upgrading) {
        // Ends the wait but not the upgrade: the player still has to claim the new level.
        OnUpgradeCompleted();
    } else if (!roomSpecificControl->HandleRushInternally()) {
        // A rush is worth as many cycles as a cycle is worth items.
        AddWorkingCycles(GetCurrentStat().ItemsToGenerate, tools::Now());
        // AddWorkingCycles does not touch the timer. With the cycle now starting over, this check
        // makes the bar jump back at once instead of at the next tick.
        CheckTimedJob(true);
    }
    store::MonetizationEvents::RushSinkEvent(true);
}

void RoomController::Upgrade() {
    if (FollowsCameraDrag() || State() == RoomState::Upgrading) return;
    // The same action serves to claim a finished upgrade, so this precedes the search for a next
    // level.
    if (State() == RoomState::Upgraded) return ClaimUpgrade();
    if (!GetNextLevelStat()) {
        tools::Toast(tools::Text("Message.RoomMaxLevel"));
        return;
    }
    RoomUpgradeSceneModel model;
    model.rss = _rss;
    model.OnAccept = engine::Guard(this, [this] { UpgradeCallback(); });
    tools::OpenPopup(tools::SceneIdentifier::RoomLevelUpInfo, std::move(model));
}

void RoomController::UpgradeCallback() {
    const RoomUpgradeConfiguration* next = GetNextLevelStat();
    // Tested again because the room may have changed while the pop-up was open; without this a
    // second acceptance would pay twice.
    if (!next || State() == RoomState::Upgrading || State() == RoomState::Upgraded) return;
    if (!SpendOnRoom(next->UpgradePrice, store::ESoftProductPurchasable::eRoomUpgrade)) return;
    // The students go home with what they made, shown to the player who sent them: the pop-up said they would.
    ForceClaim(IDsOf(_rss->currentStaff), true);
    // Comes after the claim, which needs the students still listed and the room still in Working
    // or Full. With an empty list it dismisses everyone and leaves the room Idle; if nobody was
    // there it returns at once.
    AddStaffCallback({});
    shell::PlaySFX(shell::AudioID::StartingConstruction);
    // Last, so that the upgrade's time starts here and the Idle set on the way does not remain.
    Enter(RoomState::Upgrading);
}

void RoomController::OnUpgradeCompleted() {
    Enter(RoomState::Upgraded);
    WithdrawOffer();
}

void RoomController::ClaimUpgrade() {
    if (State() != RoomState::Upgraded) return;
    auto* profile = player::VZProfile::Instance();
    RoomSkinSelectionModel reward;
    // UpgradeLevel is raised only in ClaimUpgradeCallback, so the level being unlocked is one
    // higher: a room at 0 looks up the skins of 1.
    reward.unlockedLevel = _rss->UpgradeLevel + 1;
    reward.skinIDs = shell::GameConfig::SkinsConfig().GetRoomSkinIDs(Type(), reward.unlockedLevel);

    // Only a dojo's first upgrade of each kind brings a skin.
    const int upgradedBefore = player::PlayerProfile::Instance()->StatisticsManager().GetRecord(
        profile->CurrentDojo(), "RoomsUpgraded_" + protocol::EnumName(Type()),
        progression::StatisticUpdateMethod::Accumulative);
    if (upgradedBefore > 0 || reward.skinIDs.empty()) return ClaimUpgradeCallback();

    reward.roomData = _config;
    // The level does not rise until a skin is picked. Until then the record stays at Upgraded, so
    // the claim can be opened again, even after a restart.
    reward.onSelect = engine::Guard(this, [this, profile](const std::string& skinID) {
        profile->AddRoomSkin(Type(), skinID);
        AssignSkinCallback(skinID);
        ClaimUpgradeCallback();
    });
    tools::OpenPopup(tools::SceneIdentifier::RewardSkinScreen, std::move(reward));
}

void RoomController::ClaimUpgradeCallback() {
    // Raised before Enter, which shows and saves the record; the other way round the old level
    // would be drawn and stored.
    ++_rss->UpgradeLevel;
    Enter(RoomState::Idle);
    CallRoomEvent(tools::GameEvents::OnRoomUpgraded);
    shell::PlaySFX(shell::AudioID::ClaimBig);
    emit renewed();
}

void RoomController::AssignSkin() {
    RoomSkinSelectionModel model;
    model.roomData = _config;
    model.skinIDs = shell::GameConfig::SkinsConfig().GetRoomSkinIDs(Type());
    model.onSelect = engine::Guard(this, [this](const std::string& skinID) { AssignSkinCallback(skinID); });
    tools::OpenPopup(tools::SceneIdentifier::SelectSkinPopUp, std::move(model));
}

void RoomController::AssignSkinCallback(const std::string& skinID) {
    // Stores the new skin and compares the old one in a single step. Picking the skin already worn
    // costs no reload, save or signal. The record has to hold the new skin before LoadVisuals,
    // which reads it from there.
    if (std::exchange(_rss->AssignedSkin, skinID) == skinID) return;
    LoadVisuals();
    Save();
    emit renewed();
}

void RoomController::SelectRoom() {
    auto* scene = BuildingSceneController::Instance();
    if (FollowsCameraDrag()) return;
    // A second tap on the selected room releases it. This is tested before the state, so a room
    // whose upgrade began while it was selected can still be left.
    if (scene->IsRoomSelected(this)) return scene->UnfocusCamera(true);
    if (State() == RoomState::Inactive || State() == RoomState::Constructing || State() == RoomState::Upgrading) return;
    CallRoomEvent(tools::GameEvents::OnRoomSelected);
    scene->FocusCameraOnRoom(this);
    ManageRoomHighlight(true);
    if (HasContextualMenu()) scene->Menu()->OpenContextualMenu(this);
    PlayRoomStinger();
}

void RoomController::DeselectRoom() {
    ManageRoomHighlight(false);
    BuildingSceneController::Instance()->Menu()->CloseContextualMenu();
}

void RoomController::ManageHighlight(bool state) {
    // The highlight is an optional property, so a room may have none.
    if (_rushHighlight) _rushHighlight->setVisible(state);
}

void RoomController::PlayRoomStinger() {
    if (_inStingerColdown) return;
    // The name must be that of an AudioID, as there is no fallback for one that does not parse.
    shell::AudioManager::Instance()->PlaySFX(protocol::ParseEnum<shell::AudioID>(_roomStinger.toStdString()).value(),
                                             false, true);
    // The delayed call does nothing. Its pending handle is what blocks another stinger, for 5
    // seconds unless the room sets another length.
    _inStingerColdown = engine::InvokeAfter(this, _stingerColdown, [] {});
}

}  // namespace building
