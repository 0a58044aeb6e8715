// Measures what the end of a frame costs the main thread when a late-game player's progress has changed: the requested
// fields are written out and the preferences file is replaced.

#include <QGuiApplication>
#include <iostream>

#include "Measures.h"
#include "fight/cards/CardConfig.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "player/staff/StaffConfiguration.h"
#include "shell/config/GameConfig.h"
#include "support/Veteran.h"

namespace {

using bench::Median;
using bench::Report;

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 400;

/// Every student, many times over, and every card in every class it comes in.
void MakeLateGame() {
    player::VZProfile& progress = *player::VZProfile::Instance();
    for (const player::StaffData& student : shell::GameConfig::StaffConfig().StaffList) {
        progress.UpdateStaffOwned(student.id, 40);
    }
    std::vector<player::CardAmount> cards;
    for (const auto& [id, card] : shell::GameConfig::CardsConfig().Cards) {
        if (card.IsWildCard()) {
            cards.push_back({id, fight::CardClass::wild, 60});
            continue;
        }
        for (const auto cardClass : {fight::CardClass::class1, fight::CardClass::class2, fight::CardClass::class3}) {
            cards.push_back({id, cardClass, 60});
        }
    }
    progress.AddCardsToCollection(true, cards);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        support::Driver::PrepareProcess(false);
        const QGuiApplication application(argc, argv);
        support::Driver game({.throwsOnProblems = false});
        support::StartAsVeteran(game, "bench");
        MakeLateGame();
        game.Step();

        player::VZProfile& progress = *player::VZProfile::Instance();
        std::vector<double> milliseconds;
        for (int frame = 0; frame < kFrames; ++frame) {
            // What a fight's end asks for: cards, students, rooms and the wallet.
            progress.PartialSave("_ownedCards");
            progress.PartialSave("_ownedStaff");
            progress.PartialSave("_roomsSaveState");
            player::PlayerProfile::Instance()->ModifySoftCurrency(1);
            const auto start = Clock::now();
            player::SaveDataManager::Instance()->Commit();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        Report("save_frame_ms", Median(milliseconds), "ms, the end of a frame that saves a late game (median)", 2);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench_save: " << error.what() << '\n';
        return 1;
    }
}
