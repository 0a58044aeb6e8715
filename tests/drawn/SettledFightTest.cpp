#include <gtest/gtest.h>

#include "engine/core/ScriptCollection.h"
#include "engine/meshes/MeshData.h"
#include "fight/config/FightingModes.h"
#include "fight/match/ChampionshipModel.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/progress/VZProfile.h"
#include "shell/config/GameConfig.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace fight {
namespace {

/// A practice fight at its first hand, whose selection time stands still: once the cards are laid, nothing moves
/// but the fighters at rest, the stage and the cards' own motion.
void OpenPractice(support::Driver& game) {
    const auto& modes = shell::GameConfig::FightingModes().Modes;
    const auto& practice = *std::ranges::find(modes, FightModeType::TestDeck, &FightModeConfig::fightMode);
    matchmaking::MatchmakingManager::Instance()->StartMatchmaking(
        player::VZProfile::FindOwnedStaff("Tobiah"), &practice, [] {
            ChampionshipModel model;
            model.localStaffID = "Tobiah";
            model.fightStage = "FightStage.VantorZel";
            tools::OpenMainScene(tools::SceneIdentifier::ChampionshipScene, model);
        });
    game.Find("accept", 600);
}

TEST(SettledFight, MakesNoScriptGarbageInItsFrames) {
    support::Driver game({.draw = true, .windowSize = {1280, 720}});
    ASSERT_TRUE(engine::Draws3D()) << "the display draws no 3D, so the fighters would stand still";
    support::StartAsVeteran(game);
    OpenPractice(game);
    game.DrawWhilePlaying(1);
    game.Wait(2);
    const std::size_t made = engine::ScriptCollection::BytesMadeDuring([&] { game.Step(60); });
    EXPECT_EQ(made, 0u) << "bytes of script objects made in 60 frames";
}

}  // namespace
}  // namespace fight
