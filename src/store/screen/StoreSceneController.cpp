/*
 * Lays out the store screen, from the choice of items on offer to the tiles of each tab.
 * InitializeScene registers the sections, sets up the two side tiles and sorts the items into
 * shelves; DisplayCategory turns a shelf into tiles when its tab is first shown. The tiles report
 * a tap to NewItemSelected, which resets the others. Purchases and expiry lead back here to hide
 * or refill a tile.
 */
#include "store/screen/StoreSceneController.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "store/catalogue/KnownItems.h"
#include "store/catalogue/PlayFabStoreInfo.h"
#include "store/screen/StoreSection.h"
#include "store/vip/SeasonOnSale.h"
#include "store/vip/VIPSubscriptionSceneController.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace store {
namespace {

using player::PlayFabManager;
using Shelf = std::vector<std::shared_ptr<PlayFabStoreInfo>>;

// Drops what the player cannot buy now: an unavailable starter pack, a season pass out of season,
// a student pack already bought, and whatever has expired.
bool IsOnOffer(const PlayFabStoreInfo& info) {
    if (info.IsStarterPack() && !player::PlayerProfile::Instance()->IsStarterPackAvailable()) {
        return false;
    }
    if (info.IsSeasonPass() && !SeasonOnSale()) {
        return false;
    }
    if (PlayFabManager::isRegularStudentPack(info.Item()) &&
        player::VZProfile::Instance()->IsStudentPackBought(info.BackendItemID())) {
        return false;
    }
    // The minimum date means no end. An offer still counts at the exact moment it expires.
    return info.ItemExpireDate() == protocol::DateTime::MinValue() || info.ItemExpireDate() >= tools::Now();
}

/// By position, then by currency, then by amount.
Shelf ItemsOnOffer() {
    Shelf shelf;
    for (const protocol::CatalogItem* item : PlayFabManager::Instance()->GetPurchasableItems()) {
        if (auto info = PlayFabStoreInfo::Create(*item); info && IsOnOffer(*info)) {
            shelf.push_back(std::move(info));
        }
    }
    // The less important key is sorted first, and the stable second pass keeps that order among
    // equal positions. If A has position 2, and B and C have position 1 with C ahead by currency,
    // the result is C, B, A.
    for (const auto compare : {PlayFabManager::CompareItemsByCurrencies, PlayFabManager::CompareItemsBySortPosition}) {
        std::ranges::stable_sort(shelf,
                                 [=](const auto& a, const auto& b) { return compare(a->Item(), b->Item()) < 0; });
    }
    return shelf;
}

}  // namespace

engine::Routine StoreSceneController::InitializeScene() {
    // The backend checks each price against its own balance, so it must hear of every change first. Nothing that
    // changes hands depends on the answer: the store is laid out and drawn meanwhile, and takes no tap until then.
    const engine::RoutineHandle balances = StartCoroutine(PlayFabManager::Instance()->UpdateCurrencies());

    const std::vector<StoreSection*> sections = engine::FindAllInChildren<StoreSection>(this);
    for (StoreSection* section : sections) {
        // Must be filled before the items are sorted in below, since an item whose class has no
        // section here is dropped.
        _itemsContainers[section->Category().value()] = section;
    }
    RefreshFeatureItem();
    ConfigureSeasonPassItem();
    _vipEnabled = shell::GameConfig::SeasonPass().VIP_enabled;
    _vipMember = player::VZProfile::Instance()->IsVipMember();
    // The side tiles are listed from the start, so that a tap elsewhere resets them too; AddTile
    // appends the rest.
    _instantiatedItems = {_featuredItem, _seasonPassItem};
    // A tab's tiles are made when it is first shown: making them all would hold up the screen's first frame.
    for (auto& info : ItemsOnOffer()) {
        if (_itemsContainers.contains(info->Category().value())) {
            _tilesToMake[info->Category().value()].push_back(std::move(info));
        } else {
            spdlog::warn("Store: {} is not offered: its class has no section", info->BackendItemID());
        }
    }
    for (const StoreSection* section : sections) {
        // Asked after the shelves are filled, so a section gets a tab when it has content already
        // or tiles still to be made.
        if (HasTiles(*section->Category())) {
            _tabs << QString::fromStdString(protocol::EnumName(*section->Category()));
        }
    }
    emit tabsChanged();

    if (Model()->toggleCameras) {
        HideViewsBelow();
    }
    const StoreCategories wanted = Model()->openOnCategory;
    // A category with nothing to show falls back to Home.
    DisplayCategory(HasTiles(wanted) ? wanted : StoreCategories::Home);
    _shown = true;
    emit changed();

    // The screen is already drawn at this point; waiting here only keeps the routine from ending
    // before the balances are settled.
    co_await balances;
    player::PlayerProfile::Instance()->ClearRegisteredStoreNotifications();
}

bool StoreSceneController::HasTiles(StoreCategories category) const {
    const auto section = _itemsContainers.find(category);
    return (section != _itemsContainers.end() && !section->second->IsEmpty()) || _tilesToMake.contains(category);
}

void StoreSceneController::MakeTiles(StoreCategories category) {
    // Extracting removes the shelf, so a second visit to the tab finds nothing and makes no
    // duplicate tiles.
    if (const auto shelf = _tilesToMake.extract(category)) {
        for (const auto& info : shelf.mapped()) {
            AddTile(info);
        }
    }
}

void StoreSceneController::PostInitialization() {
    _ready = true;
    emit changed();
}

void StoreSceneController::AddTile(const std::shared_ptr<PlayFabStoreInfo>& info) {
    // The section is sure to be found, because InitializeScene shelved only items that have one.
    const auto section = _itemsContainers.find(info->Category().value());
    const bool big = info->ItemSize() == StoreItemSize::Big;
    auto* tile =
        engine::Instantiate<StoreItem>(big ? _bigStoreItemTemplate : _smallStoreItemTemplate,
                                       big ? section->second->bigItemsSegment : section->second->smallItemsSegment);
    InitTile(*tile, info);
    _instantiatedItems.push_back(tile);
    if (info->IsStarterPack()) {
        _starterPackItem = tile;
    }
    if (PlayFabManager::isRegularStudentPack(info->Item())) {
        // Recording the purchase keeps the pack out of IsOnOffer from now on, and hiding the tile
        // removes it from the open screen.
        info->OnPurchaseComplete.Subscribe(tile, [tile, id = info->BackendItemID()](bool success) {
            if (success) {
                player::VZProfile::Instance()->AddStudentPackBought(id);
                tile->SetActive(false);
            }
        });
    }
}

void StoreSceneController::InitTile(StoreItem& tile, std::shared_ptr<PlayFabStoreInfo> info,
                                    std::function<void()> expired) {
    tile.Init(
        std::move(info), [this](const StoreItem* selected) { NewItemSelected(selected); }, std::move(expired));
}

// Runs at setup, when the featured offer expires and after it is bought, so the tile moves on to
// the next item or disappears when there is none.
void StoreSceneController::RefreshFeatureItem() {
    spdlog::debug("Refresh featured item");
    const protocol::CatalogItem* item = PlayFabManager::Instance()->GetCurrentFeaturedItem();
    const auto info = item ? PlayFabStoreInfo::Create(*item) : nullptr;
    // Set before ShowSideTile, which reads it.
    _displayFeaturedItem = info != nullptr;
    ShowSideTile();
    if (!info) {
        return;
    }
    InitTile(*_featuredItem, info, [this] { RefreshFeatureItem(); });
    info->OnPurchaseComplete.Subscribe(this, [this, id = item->ItemId](bool success) {
        if (success) {
            // Recorded before the refresh, so the next featured item is chosen with this purchase
            // known.
            player::VZProfile::Instance()->AddFeaturedItemBought(id);
            RefreshFeatureItem();
        }
    });
}

void StoreSceneController::ConfigureSeasonPassItem() {
    const auto info = SeasonOnSale() ? PlayFabStoreInfo::Create(known_items::SeasonPass) : nullptr;
    // Takes effect at the next ShowSideTile, which DisplayCategory calls later in the setup.
    _displaySeasonPass = info != nullptr;
    if (info) {
        InitTile(*_seasonPassItem, info);
    }
}

void StoreSceneController::DisplayCategory(StoreCategories category) {
    // The tiles exist before the change of category is announced, so the tab never appears without
    // them.
    MakeTiles(category);
    _currentCategory = category;
    ShowSideTile();
    emit currentCategoryChanged();
}

void StoreSceneController::DisplayCategory(const QString& name) {
    // A name that is no category leads to Home.
    DisplayCategory(protocol::ParseEnum<StoreCategories>(name.toStdString()).value_or(StoreCategories::Home));
}

void StoreSceneController::ShowSideTile() {
    // At most one side tile is active: the season pass on the VIP tab, the featured item on the
    // others.
    const bool onVipTab = _currentCategory == StoreCategories::VIP;
    _featuredItem->SetActive(_displayFeaturedItem && !onVipTab);
    _seasonPassItem->SetActive(_displaySeasonPass && onVipTab);
}

void StoreSceneController::NewItemSelected(const StoreItem* selected) {
    for (StoreItem* tile : _instantiatedItems) {
        // The chosen tile has just begun to ask for confirmation, and cancelling it here would
        // undo that.
        if (tile != selected) {
            tile->OnPressCancel();
        }
    }
}

void StoreSceneController::GoToSubscription() {
    VIPSubscriptionSceneController::GoToSubscription();
}

void StoreSceneController::OnFocusEnter() {
    const auto* account = player::PlayerProfile::Instance();
    // The pointer is null until the starter pack's tab has been shown. The pack may have been
    // bought or have expired while another screen was in front.
    if (_starterPackItem && (account->StarterExpired() || account->StarterBought())) {
        _starterPackItem->SetActive(false);
    }
    if (player::VZProfile::Instance()->LastSeasonPassBought()) {
        _seasonPassItem->SetPriceLabelText(tools::Text("Common.Open"));
    }
}

// A fully transparent view is not drawn, and unlike a hidden one it leaves the components inside it running.
void StoreSceneController::HideViewsBelow() {
    engine::ForEachItem(engine::Stage::Root(), [this](QQuickItem* item) {
        // Views that are transparent already are not recorded, so OnExit does not make them
        // visible.
        if (item->inherits("QQuick3DViewport") && item->opacity() > 0) {
            item->setOpacity(0);
            _hiddenViews.emplace_back(item);
        }
    });
}

void StoreSceneController::OnExit() {
    for (const QPointer<QQuickItem>& view : _hiddenViews) {
        // The pointer turns null by itself if the view was destroyed while the store was open.
        if (view) {
            view->setOpacity(1);
        }
    }
    // Runs last, when the views below are visible again.
    player::RunIfSet(Model()->OnClose);
}

}  // namespace store
