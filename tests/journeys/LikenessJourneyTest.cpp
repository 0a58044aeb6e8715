// One student, looked at on every screen that shows it: it looks the same on all of them.

#include <QColor>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "support/Controls.h"
#include "support/Navigation.h"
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

    support::TapInTurn(game, {"home.fight", "mode.SingleFight", "student.Tobiah"});
    game.UntilScene("VSScreen");
    game.Until([] { return !BeltsIn("remoteSide").empty(); }, "the opponent's portrait");
    ExpectBelt("localSide", kTobiah, tobiah);
    const auto opponent = matchmaking::MatchmakingManager::Instance()->OpponentStudent();
    ExpectBelt("remoteSide", "staff_image_large_" + opponent->id, *opponent);
    game.UntilScene("ChampionshipScene");
    support::PlayFight(game);
    game.Tap("showResults");
    game.UntilScene("FightingTally");
    ExpectBelt("FightingTally", kTobiah, tobiah);
}

}  // namespace
