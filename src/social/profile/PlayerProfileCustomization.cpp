/*
 * Builds six lists of owned cosmetics and writes each choice into the public profile. Init
 * prepares the item data without making views; ToggleScroll makes a list's views when it is first
 * shown, and fills the trophy count and the preview along with the first list. OnSelectItem
 * records a choice, saves it and redraws the preview. An index means the same kind in the
 * selections, the unmade lists, the made flags and the scroll containers.
 */
#include "social/profile/PlayerProfileCustomization.h"

#include <memory>
#include <utility>

#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"

namespace social {
namespace {

using player::PublicProfileData;
using player::VZProfile;
using progression::RewardType;

// One kind's owned ids, current choice and setter, so that the same code can serve all six lists.
// The ids are copies taken when it is built.
struct CosmeticKind {
    RewardType marks;
    std::vector<std::string> owned;
    std::string selected;
    void (PublicProfileData::*select)(const std::string&);
};

// The rows follow the order of the scroll containers, so index 3 is the stages in both. The index
// must be from 0 to 5, as it is not checked here.
CosmeticKind CosmeticKindAt(int index) {
    VZProfile& progress = *VZProfile::Instance();
    const PublicProfileData& profile = progress.PublicProfile();
    std::vector<std::string> trophies;
    for (const auto& [id, count] : progress.ownedTrophies) trophies.push_back(id);
    using Data = PublicProfileData;
    const CosmeticKind kinds[] = {
        {RewardType::CardBack, progress.ownedCardBacks, profile.SelectedCardBack(), &Data::SetSelectedCardBack},
        {RewardType::Background, progress.ownedBackgrounds, profile.SelectedBackground(), &Data::SetSelectedBackground},
        {RewardType::Quote, progress.ownedQuotes, profile.SelectedQuote(), &Data::SetSelectedQuote},
        {RewardType::FightStage, progress.ownedFightRooms, profile.SelectedStageRoom(), &Data::SetSelectedStageRoom},
        {RewardType::AvatarFrame, progress.ownedAvatarFrames, profile.SelectedAvatarFrame(),
         &Data::SetSelectedAvatarFrame},
        {RewardType::Trophy, trophies, profile.SelectedTrophy(), &Data::SetSelectedTrophy},
    };
    return kinds[index];
}

/// Asking uses the mark up.
bool IsItemNew(RewardType marks, const std::string& id) {
    const bool isNew = VZProfile::Instance()->IsNewItem(marks, id);
    if (isNew) VZProfile::Instance()->RemoveFromNewItems(marks, id);
    return isNew;
}

}  // namespace

void PlayerProfileCustomization::Init() {
    for (int index = 0; index < std::ssize(_selections); ++index) SetupList(index);
    _dressed = false;
}

void PlayerProfileCustomization::SetupList(int index) {
    const CosmeticKind kind = CosmeticKindAt(index);
    _selections[index] = {kind.selected, nullptr};
    std::vector<tools::SimpleItemData> items;
    for (const std::string& id : kind.owned) {
        // Opening the profile uses its marks up, as its lists are set up, though their views wait for their tabs:
        // each view shows what the first asking found.
        auto unseen = std::make_shared<bool>(IsItemNew(kind.marks, id));
        // Copies of this callback share one flag, so a new item answers true once and false from
        // then on.
        items.push_back(
            {.id = id,
             .isItemSelected = [this, index](const std::string& item) { return item == _selections[index].id; },
             .isItemNew = [unseen](const std::string&) { return std::exchange(*unseen, false); },
             .onSelect = [this, index](tools::SimpleItem* view) { OnSelectItem(index, view); }});
    }
    _unmadeLists.at(index) = std::move(items);
    _listsMade.at(index) = false;
}

void PlayerProfileCustomization::OnSelectItem(int index, tools::SimpleItem* view) {
    // The view is stored even when the id is unchanged, since the same item may now be shown by
    // another view.
    const Selection previous = std::exchange(_selections[index], {view->ID(), view});
    if (previous.id == view->ID()) return;
    // Views are reused: if the old one now shows another item, its feedback belongs to that item
    // and is left alone.
    if (previous.view && previous.view->ID() == previous.id) previous.view->ToggleSelectedFeedback(false);
    std::invoke(CosmeticKindAt(index).select, VZProfile::Instance()->PublicProfile(), view->ID());
    VZProfile::Instance()->PartialSave("_publicProfile");  // The game may be ended with this screen still open.
    ShowPreview();
}

void PlayerProfileCustomization::ShowPreview() {
    _preview->Init(player::PlayFabManager::Instance()->DisplayName(), VZProfile::Instance()->PublicProfile());
}

void PlayerProfileCustomization::ToggleScroll(bool isOn, int index) {
    // Returning here leaves both flags untouched, so a later call with the containers in place
    // still does the first-time work.
    if (index >= _scrollContainers.size()) {
        if (isOn) spdlog::error("The profile's list {} is shown before its look has made it", index);
        return;
    }
    if (isOn && !std::exchange(_dressed, true)) {
        _totalTrophiesAmount->SetText(std::to_string(VZProfile::Instance()->PublicProfile().trophiesAmount));
        ShowPreview();
    }
    // A list makes its views the first time that its tab is chosen, so that the profile's first frame makes none.
    if (isOn && !std::exchange(_listsMade.at(index), true)) {
        _scrollContainers.at(index)->Setup(std::exchange(_unmadeLists.at(index), {}));
    }
    _scrollContainers.at(index)->setVisible(isOn);
}

}  // namespace social
