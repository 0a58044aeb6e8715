/*
 * Gathers the texts, strength and past fights of one student for the details tab. SetVariables
 * must come first, because Init and UpdateStats both dereference the student. Init reads
 * everything and finishes with UpdateStats, whose signal announces all the fields together; later
 * calls to UpdateStats alone refresh just health and damage.
 */
#include "building/students/StudentDetailedInfo.h"

#include "fight/cards/CardData.h"
#include "fight/config/FightingConfig.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "tools/text/DialogueManager.h"

namespace building {
namespace {

using player::StaffConfiguration;

// An opponent without data gives "?" and an empty portrait, so the fight stays in the list. Only
// Winner counts as won; the other results keep their own text.
QVariantMap MatchInfo(const player::MatchResult& match) {
    // An opponent may have played with a student that this catalogue lacks.
    const player::StaffData* opponent = shell::GameConfig::StaffConfig().Staff(match.OpponentID);
    return {
        {"opponent", QString::fromStdString(opponent ? StaffConfiguration::GetStaffName(*opponent) : "?")},
        {"portrait", QString::fromStdString(opponent ? StaffConfiguration::GetStaffImageMediumAddress(*opponent) : "")},
        {"result", QString::fromStdString(tools::Text(fmt::format("Fight.{0}", match.Result)))},
        {"won", match.Result == fight::EndScreenType::Winner}};
}

}  // namespace

void StudentDetailedInfo::Init(tools::TabHolder*) {
    _nickname = QString::fromStdString(StaffConfiguration::GetStaffName(*_studentData));
    _fullName = QString::fromStdString(StaffConfiguration::GetStaffFullName(*_studentData));
    _bio = QString::fromStdString(StaffConfiguration::GetStaffBio(*_studentData));
    // Both card fields depend on this one lookup, so they are filled or empty together.
    const bool known = fight::CardData::GetCardData(_studentData->cardID) != nullptr;
    _signatureCard = known ? QString::fromStdString(_studentData->cardID) : QString();
    _signatureName = known ? QString::fromStdString(tools::Text("FightMove." + _studentData->cardID)) : QString();
    // Init can run again, and without this the fights would be listed twice.
    _lastMatches.clear();
    for (const auto& match : _studentData->StaffState()->LastMatches()) _lastMatches << MatchInfo(match);
    UpdateStats();
}

void StudentDetailedInfo::UpdateStats() {
    using enum fight::CardType;
    const auto state = _studentData->StaffState();
    // The upgrade adds to the common base: 100 with an extra 20 shows 120.
    _hp = shell::GameConfig::FightingConfig().PlayerHealth + state->SpecificCurrentUpgrade().fighterExtraHealth;
    // The order is part of the property's meaning: punch, kick, grapple.
    _damage = {state->GetDamageBonifier(Punch), state->GetDamageBonifier(Kick), state->GetDamageBonifier(Grapple)};
    emit shown();
}

}  // namespace building
