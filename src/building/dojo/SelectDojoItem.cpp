/*
 * Decides whether a dojo's card can be picked and which chapter it announces, then hands the pick
 * to the callback it was given. `Init` must come first: until then there is no callback and
 * `Select` does nothing.
 */
#include "building/dojo/SelectDojoItem.h"

#include "player/progress/VZProfile.h"
#include "progression/missions/DojoChapter.h"
#include "progression/missions/MissionsManager.h"
#include "tools/text/DialogueManager.h"

namespace building {

void SelectDojoItem::Init(player::StaffDojo dojo, std::function<void(player::StaffDojo)> onSelect) {
    _dojo = dojo;
    _onSelect = std::move(onSelect);
    const progression::DojoChapter unlockCondition{
        protocol::ParseEnum<player::StaffDojo>(_unlockDojo.toStdString()).value(), _unlockChapter};
    // Staying is always possible: the pop-up has no other way out.
    const bool current = dojo == player::VZProfile::Instance()->CurrentDojo();
    _unlocked = current || unlockCondition.IsConditionMet();
    _selectButton->SetInteractable(_unlocked);

    // The current dojo has just finished a chapter, and any pick moves it on.
    const auto* missions = progression::MissionsManager::Instance();
    // The current dojo shows its next chapter while it has one. At its last chapter it shows that
    // one again, as a dojo that is not current shows the chapter it has reached.
    const bool movesOn = current && missions->AreMoreChapters(dojo);
    const auto& chapter = movesOn ? missions->GetNextChapter(dojo) : missions->GetCurrentChapter(dojo);
    const std::string dojoKey = fmt::format("Dojo.{0}", dojo);
    _chapterTitle = QString::fromStdString(tools::Text(chapter.TitleText));
    _chapterDesc = QString::fromStdString(tools::Text(chapter.ResumedFlavorText));
    _dojoTitle = QString::fromStdString(tools::Text(dojoKey));
    _dojoImage = QString::fromStdString(dojoKey + ".Thumbnail");
    // The fields are assigned directly, so bindings learn of them through this signal, which has
    // to follow the last of them.
    emit shown();
}

void SelectDojoItem::Select() {
    if (_onSelect) _onSelect(_dojo);
}

}  // namespace building
