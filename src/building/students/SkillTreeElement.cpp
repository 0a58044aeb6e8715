/*
 * Looks up the card a student unlocks at one exact level and turns it into an icon, a colour and a
 * name with a Roman numeral.
 */
#include "building/students/SkillTreeElement.h"

#include "fight/cards/CardData.h"
#include "fight/cards/FightingUIFeedback.h"
#include "player/staff/StaffData.h"
#include "shell/config/GameConfig.h"
#include "tools/text/DialogueManager.h"
#include "tools/utilities/UIUtilities.h"

namespace building {

bool SkillTreeElement::Init(const player::StaffData& student, int naturalLevel) {
    // An exact match is needed: with unlocks at 3 and 6, level 4 finds nothing.
    const auto skill = std::ranges::find(student.skillTree, naturalLevel, &player::StudentSkillData::LvlToUnlock);
    const fight::CardData* card = skill == student.skillTree.end() ? nullptr : skill->Card();
    // Leaving before the first assignment keeps the former card's values, so the caller has to
    // hide the element.
    if (!card) return false;

    // GetSkillLevel takes the position in the tree, not the level that unlocks the skill.
    const int index = static_cast<int>(skill - student.skillTree.begin());
    _wildCardIcon = QString::fromStdString(card->TypeIconKey());
    _effectColor = shell::GameConfig::FightingUiFeedback().GetEffectColor(card->cardEffect);
    _skillLevel = QString::fromStdString(tools::UIUtilities::GetRomanNumeral(student.GetSkillLevel(index)));
    _skillFullName =
        QString::fromStdString(tools::Text(fmt::format("WildCard.{0}", card->cardEffect))) + " " + _skillLevel;
    emit shown();
    return true;
}

}  // namespace building
