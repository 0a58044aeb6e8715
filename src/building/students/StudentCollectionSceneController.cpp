/*
 * Lists the catalogue's students in a grid that two rows of filter chips narrow. The students are
 * sorted once at the start, and each filter change walks that sorted list again, so the order
 * holds without another sort. The cells hold pointers into the catalogue, which must stay in place
 * while the scene lives.
 */
#include "building/students/StudentCollectionSceneController.h"

#include "building/students/StudentInfoModel.h"
#include "fight/cards/CardData.h"
#include "player/staff/StaffConfiguration.h"
#include "player/widgets/StaffItem.h"
#include "progression/collection/CollectionFilter.h"
#include "shell/config/GameConfig.h"
#include "tools/lists/PoolingScrollRectGrid.h"
#include "tools/scenes/TransitionManager.h"

namespace building {
namespace {

void OpenStudentInfo(player::StaffItem* cell) {
    tools::OpenPopup(tools::SceneIdentifier::StudentInfoScreen, StudentInfoModel(cell->data()->staffData));
}

}  // namespace

engine::Routine StudentCollectionSceneController::InitializeScene() {
    for (auto* chip : engine::FindAllInChildren<progression::CollectionFilter>(dojoFilters)) {
        chip->Init([this](bool toggle, int index) { ToggleDojoFilter(toggle, index); });
    }
    for (auto* chip : engine::FindAllInChildren<progression::CollectionFilter>(cardTypeFilters)) {
        chip->Init([this](bool toggle, int index) { ToggleCardFilter(toggle, index); });
    }
    for (const auto& student : shell::GameConfig::StaffConfig().StaffList) _sortedStaff.push_back(&student);
    // Students that compare equal keep their catalogue order.
    std::ranges::stable_sort(_sortedStaff, [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    UpdateStaff();
    co_return;
}

void StudentCollectionSceneController::Close() {
    // Raised before the base class closes the scene.
    OnStudentCollectionExit();
    SceneController::Close();
}

void StudentCollectionSceneController::Toggle(std::optional<int>& filter, bool toggle, int filterIndex) {
    // A chip switched off counts only if its filter is the active one. When chip 2 replaces chip
    // 1, filter 2 is set, and a later "off" from chip 1 is ignored instead of clearing it.
    if (!toggle && filter != filterIndex) return;
    filter = toggle ? std::optional(filterIndex) : std::nullopt;
    UpdateStaff();
}

// Both filters must agree, and an unset one passes everyone. A student whose card is not in the
// catalogue still shows until a card type is chosen.
bool StudentCollectionSceneController::PassesFilters(const player::StaffData& student) const {
    if (_staffDojoFilter && static_cast<int>(student.staffDojo) != *_staffDojoFilter) return false;
    const fight::CardData* card = fight::CardData::GetCardData(student.cardID);
    return !_cardTypeFilter || (card && static_cast<int>(card->cardType) == *_cardTypeFilter);
}

void StudentCollectionSceneController::UpdateStaff() {
    std::vector<player::StaffItemDataPtr> cells;
    for (const player::StaffData* student : _sortedStaff) {
        if (PassesFilters(*student)) cells.push_back(std::make_shared<player::StaffItemData>(student, OpenStudentInfo));
    }
    _contentScrollRect->SetupGridChunks(std::move(cells));
}

}  // namespace building
