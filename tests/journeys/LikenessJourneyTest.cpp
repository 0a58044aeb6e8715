// One student and one player, looked at on every screen that shows them: each looks the same on all of them.

#include <QColor>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "engine/assets/Scenes.h"
#include "engine/widgets/Label.h"
#include "fight/hud/PlayerUIController.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/narrative/Narrative.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "social/player_panel/BasicPlayerDataPresenter.h"
#include "support/Controls.h"
#include "support/Navigation.h"
#include "support/Newcomer.h"
#include "support/Veteran.h"

namespace {

player::StaffState& Owned(const std::string& id) {
    return *player::VZProfile::FindOwnedStaff(id);
}

/// The colour of each belt laid over a large portrait on show inside `place`, by the portrait's belt picture.
std::map<std::string, QRgb> BeltsIn(const std::string& place) {
    std::map<std::string, QRgb> belts;
    for (QQuickItem* belt : support::VisibleItems(place + "/portraitBelt")) {
        belts[belt->property("key").toString().toStdString()] = belt->property("tint").value<QColor>().rgb();
    }
    return belts;
}

void ExpectBelt(const std::string& place, const std::string& portrait, const player::StaffState& student) {
    const auto belts = BeltsIn(place);
    const auto shown = belts.find(portrait + ".Belt");
    ASSERT_NE(shown, belts.end()) << portrait << " on " << place;
    EXPECT_EQ(QColor(shown->second).name().toStdString(), student.GetBeltColorUI().name().toStdString())
        << portrait << " on " << place << " at level " << student.NaturalLevel();
}

/// Gives the student what the next level asks for.
void Ready(player::StaffState& student) {
    student.IncrementXP(student.NextUpgrade()->xp - student.XP);
    player::PlayerProfile::Instance()->ModifySoftCurrency(student.NextUpgrade()->cost);
}

/// The name on the plate of each side of the fight on show, the player's own first.
std::pair<std::string, std::string> Plates(support::Driver& game) {
    std::string own, other;
    game.Until(
        [&] {
            QQuickItem* fight = engine::Scenes::Find("ChampionshipScene");
            if (!fight) return false;
            for (const auto* side : fight->findChildren<fight::PlayerUIController*>()) {
                const auto* panel = side->property("playerPanel").value<social::BasicPlayerDataPresenter*>();
                const auto* name = panel ? panel->property("playerName").value<engine::Label*>() : nullptr;
                if (!name) continue;
                (side->property("mirrored").toBool() ? other : own) = name->property("text").toString().toStdString();
            }
            return !own.empty() && !other.empty();
        },
        "both name plates");
    return {own, other};
}

constexpr const char* kTobiah = "staff_image_large_Tobiah";

TEST(Likeness, AStudentsLargePortraitWearsTheBeltOfItsLevelOnEveryScreen) {
    support::Driver game;
    support::StartAsVeteran(game);
    player::StaffState& tobiah = Owned("Tobiah");
    ExpectBelt("MainAccessScene", kTobiah, tobiah);
    Ready(tobiah);
    ASSERT_TRUE(tobiah.LevelUp());
    ExpectBelt("MainAccessScene", kTobiah, tobiah);  // The home screen follows a level-up made on top of it.

    support::TapInTurn(game, {"students", "student.Tobiah"});
    ExpectBelt("StudentInfoScreen", kTobiah, tobiah);
    Ready(tobiah);
    support::TapInTurn(game, {"StudentInfoScreen/levelUp"});
    ExpectBelt("StudentLevelUpInfo", kTobiah, tobiah);
    support::TapInTurn(game, {"confirm"});
    ASSERT_EQ(tobiah.NaturalLevel(), 3);
    ExpectBelt("StudentLevelUpInfo", kTobiah, tobiah);
    support::TapInTurn(game, {"continue"});
    ExpectBelt("StudentInfoScreen", kTobiah, tobiah);
    support::CloseAllPopups(game);
    ExpectBelt("MainAccessScene", kTobiah, tobiah);

    auto& stories = shell::GameConfig::NarrativesConfig().Narratives;
    progression::NarrativeManager::Instance()->ExecuteNarrative(
        *std::ranges::find(stories, std::string("Story.FirstBout"), &progression::Narrative::NarrativeID));
    game.UntilScene("NarrativeScene");
    // Kestrel speaks first, and Tobiah comes in with a later line.
    for (int line = 0; line < 4 && !BeltsIn("NarrativeScene").contains("TobiahNarrativeHappy.Belt"); ++line) {
        game.Tap("nextLine");
        game.Wait(0.6);
    }
    ExpectBelt("NarrativeScene", "TobiahNarrativeHappy", tobiah);
    support::CloseAllPopups(game);

    support::TapInTurn(game, {"home.fight", "mode.SingleFight", "student.Tobiah"});
    game.UntilScene("VSScreen");
    game.Until([] { return !BeltsIn("remoteSide").empty(); }, "the opponent's portrait");
    ExpectBelt("localSide", kTobiah, tobiah);
    const auto opponent = matchmaking::MatchmakingManager::Instance()->OpponentStudent();
    ExpectBelt("remoteSide", "staff_image_large_" + opponent->id, *opponent);
    game.UntilScene("ChampionshipScene");
    EXPECT_EQ(Plates(game).first, "veteran");
    support::PlayFight(game);
    game.Tap("showResults");
    game.UntilScene("FightingTally");
    ExpectBelt("FightingTally", kTobiah, tobiah);
}

TEST(Likeness, APlayerWithoutANameIsShownByTheStudentWhoFightsForThem) {
    support::Driver game;
    support::Newcomer player(game);
    game.UntilScene("ChampionshipScene");
    // The scripted opponent is the computer, which has no name of its own here.
    const auto [own, other] = Plates(game);
    EXPECT_EQ(own, "Tobiah");
    EXPECT_EQ(other, "Student");
}

}  // namespace
