/*
 * Turns a mission and its saved progress into the texts, icons and rewards that a list entry
 * displays, then announces them with a single signal. A claim is passed on through OnClaim and
 * changes nothing here.
 */
#include "progression/missions_screen/MissionItem.h"

#include <algorithm>

#include "progression/missions/MissionsManager.h"
#include "shell/icons/UIRequirementIcons.h"
#include "shell/icons/UIRewardIcons.h"
#include "tools/text/DialogueManager.h"

namespace progression {

void MissionItem::Setup(const MissionData& mission, const shell::UIRequirementIcons& requirementIcons,
                        const shell::UIRewardIcons& rewardIcons) {
    const Requirement& requirement = mission.Requirement;
    // Kept for Claim, so the mission must outlive this item or its next Setup. The state below is
    // a copy and needs another Setup to follow later progress.
    _mission = &mission;
    _state = MissionsManager::Instance()->GetMissionState(mission);
    _missionID = QString::fromStdString(mission.missionID);
    _title = QString::fromStdString(tools::DialogueManager::GetDialogue(
        mission.FlavorText, tools::DialogueManager::Replacements{{"<ID>", requirement.CustomStatIDLocalization()}},
        requirement.CheckValue));

    const int record = std::max(0, requirement.GetStatRecord());
    _currentAmount = QStringLiteral("%1/%2").arg(record).arg(requirement.CheckValue);
    // The bar stops at full while the text does not: a record of 7 against 5 shows 7/5 with
    // progress 1. The lower bound of 1 prevents a division by zero.
    _progress = std::min(1.0f, static_cast<float>(record) / static_cast<float>(std::max(1, requirement.CheckValue)));

    _requirementIcon = QString::fromStdString(requirementIcons[mission.IconType].iconRef);
    _rewards.clear();
    for (const Reward& reward : mission.Rewards.rewards) {
        _rewards.append(QVariantMap{{"icon", QString::fromStdString(shell::RewardPicture(reward, rewardIcons))},
                                    {"amount", reward.Qty}});
    }
    emit changed();
}

void MissionItem::Claim() {
    if (IsReady()) OnClaim(*_mission);
}

}  // namespace progression
