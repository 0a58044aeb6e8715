/*
 * Resolves a dotted path against a JSON picture of the player's profile. The first part picks a
 * root, which is serialised on the spot, and the remaining parts are walked down from it to a
 * single value.
 */
#include "progression/requirements/ProfilePath.h"

#include <QString>
#include <spdlog/spdlog.h>

#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"

namespace progression {

namespace {

protocol::Json OwnedStaffDocument() {
    protocol::Json students = protocol::ToJson(player::VZProfile::OwnedStaff());
    // The natural level is computed by a method of the state, so it is added to each student's
    // record by hand.
    for (const auto& [id, state] : player::VZProfile::OwnedStaff())
        students[id]["NaturalLevel"] = state->NaturalLevel();
    return students;
}

protocol::Json ProfileRoot(const std::string& name) {
    player::VZProfile& profile = *player::VZProfile::Instance();
    if (name == "Medals") return profile.Medals();
    if (name == "CurrentDojo") return protocol::ToJson(profile.CurrentDojo());
    if (name == "CurrentDailyReward") return profile.CurrentDailyReward();
    if (name == "CurrentDailyCycle") return profile.CurrentDailyCycle();
    if (name == "FightsTowardsReward") return profile.FightsTowardsReward();
    if (name == "OwnedStaff") return OwnedStaffDocument();
    if (name == "OwnedCards") return protocol::ToJson(player::VZProfile::OwnedCards());
    if (name == "ownedTrophies") return protocol::ToJson(profile.ownedTrophies);
    if (name == "PublicProfile") return protocol::ToJson(profile.PublicProfile());
    spdlog::error("A requirement asks the profile for '{}', which it does not offer", name);
    // The null document contains no keys, so the walk finds nothing and the caller gets 0.
    return {};
}

}  // namespace

int ReadProfilePath(const std::string& path) {
    QStringList parts = QString::fromStdString(path).split('.');
    // The document must stay alive in this local, because the walk below points into it.
    const protocol::Json root = ProfileRoot(parts.takeFirst().toStdString());

    const protocol::Json* value = &root;
    std::string key;
    for (const QString& part : parts) {
        // A key may itself hold dots ("Trophy.Anvil"), so a part that finds nothing joins the next.
        key += (key.empty() ? "" : ".") + part.toStdString();
        // The shortest key that exists wins. For "ownedTrophies.Trophy.Anvil", "Trophy" is not
        // found and stays in the key, then "Trophy.Anvil" is found and the key is emptied for the
        // next level.
        if (!value->contains(key)) continue;
        value = &value->at(key);
        key.clear();
    }
    // A key left over means the path broke off, and the value reached so far is not the one asked
    // for. True reads 1 and a fraction loses its decimals.
    return key.empty() && (value->is_number() || value->is_boolean()) ? value->get<int>() : 0;
}

}  // namespace progression
