#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "fight/config/FightingModes.h"
#include "fight/fighters/PlayerController.h"
#include "fight/match/ChampionshipModel.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace fight::testing {

/// The real game at its home screen, with short cuts into a fight whose cards the test chooses.
class FightScene : public ::testing::Test {
protected:
    /// No student has a bonus, so that a card deals what it says.
    FightScene() {
        support::StartAsVeteran(driver);
        for (auto& student : shell::GameConfig::StaffConfig().StaffList) student.specificStaffUpgradeData.front() = {};
    }

    static matchmaking::MatchmakingManager& Match() { return *matchmaking::MatchmakingManager::Instance(); }
    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }
    static FightingConfig& Config() { return shell::GameConfig::FightingConfig(); }
    static player::StaffState& Tobiah() { return *player::VZProfile::FindOwnedStaff("Tobiah"); }
    static Fighter& Local() { return Match().s_localPlayer->Rules(); }
    static Fighter& Remote() { return Match().s_remotePlayer->Rules(); }

    /// Reads "Jab Hook block". All moves are of the first class.
    static std::vector<player::CardState> Cards(const std::string& ids) {
        std::vector<player::CardState> cards;
        std::istringstream words(ids);
        for (std::string id; words >> id;) {
            cards.emplace_back(id, CardData::GetCardData(id)->IsWildCard() ? CardClass::wild : CardClass::class1, 0);
        }
        return cards;
    }

    /// Starts a search with Tobiah, who keeps his own deck when none is given. The fight opens when it succeeds.
    static void Search(FightModeType type, const std::string& deck = {}) {
        std::vector<player::DeckCardState> lines;
        for (const auto& card : Cards(deck)) lines.emplace_back(card.cardID, card.cardClass, 1);
        if (!lines.empty()) Tobiah().SetStaffDeck(lines);

        const auto& mode =
            *std::ranges::find(shell::GameConfig::FightingModes().Modes, type, &FightModeConfig::fightMode);
        Match().StartMatchmaking(player::VZProfile::FindOwnedStaff("Tobiah"), &mode, [] {
            ChampionshipModel model;
            model.localStaffID = "Tobiah";
            model.fightStage = "FightStage.VantorZel";
            tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, model);
        });
    }

    /// Opens a fight against the computer and waits for the first hand.
    void Open(FightModeType type, const std::string& deck = {}) {
        Search(type, deck);
        AwaitHand();
    }

    static void OpenTheFirstFight() {
        Account().SetPlayedFtueScenes(0);
        Match().ForceInitialStudents();
        ChampionshipModel model;
        model.localStaffID = "Tobiah";
        tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, model);
    }

    /// Knocks the computer out before any card is played.
    void WinAtOnce(FightModeType type) {
        Open(type);
        Remote().ModifyHealth(-Remote().HealthRemaining());
        ASSERT_EQ(AwaitVerdict(), "Victory");
    }

    void AwaitHand() {
        driver.Find("accept", 600);
        driver.Wait(0.7);
    }

    void Select(const std::string& ids) {
        for (const auto& card : Cards(ids)) {
            driver.Tap("card." + card.cardID);
            driver.Wait(0.3);
        }
    }

    /// Leaves the computer with a hand that it cannot pay for, round after round.
    static void DisarmComputer() {
        Remote().Deck = Cards("Hook Hook Hook Hook Hook Hook");
        Remote().SetEnergyRemaining(-1000);
    }

    std::string AwaitVerdict() {
        driver.Find("showResults", 120);
        return driver.TextOf("verdict");
    }

    support::Driver driver;
};

}  // namespace fight::testing
