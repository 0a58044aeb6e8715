/*
 * Brings the game under test to the home screen before each matchmaking test and gives short ways
 * to its singletons and through its menus. ChooseMode and Search start with a tap on home.fight,
 * so they need the home screen to be showing.
 */
#pragma once

#include <gtest/gtest.h>

#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "support/AnalyticsEvents.h"
#include "support/Veteran.h"

namespace matchmaking {

/// A player past the tutorial, on the home screen.
class MatchFixture : public testing::Test {
protected:
    explicit MatchFixture(support::Driver::Options options = {}) : game(std::move(options)) {}
    void SetUp() override { support::StartAsVeteran(game); }

    static MatchmakingManager& Match() { return *MatchmakingManager::Instance(); }
    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }
    static player::VZProfile& Progress() { return *player::VZProfile::Instance(); }
    static std::size_t Reported(const std::string& event) { return support::AnalyticsEvents(event).size(); }

    void ChooseMode(const std::string& nameKey) {
        game.Tap("home.fight");
        game.Tap("mode." + nameKey);
    }

    void Search(const std::string& nameKey) {
        ChooseMode(nameKey);
        game.Tap("student.Tobiah");
    }

    // As a base-class member it is built before the members of derived fixtures and destroyed
    // after them.
    support::Driver game;
};

}  // namespace matchmaking
