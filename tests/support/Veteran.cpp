/*
 * Takes a driver through the first screens to the home screen, and plays fights and reveals to
 * their end. StartAsVeteran and ReturnHome share PassFirstScreens and PressPlay; the former also
 * skips the tutorial and stores a name between the two. The helpers wait on conditions of the
 * running game rather than on fixed times wherever the game's pace can vary.
 */
#include "support/Veteran.h"

#include "fight/config/FTUEGames.h"
#include "platform/backend/BackendClient.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/narrative/NarrativesConfiguration.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace support {

namespace {

// The count records the sequence as seen on the profile; unsubscribing also withdraws its trigger
// from the game that is running now.
void MarkAsSeen(progression::Narrative& sequence) {
    player::PlayerProfile::Instance()->IncrementTriggerTimesSeen(sequence.NarrativeID);
    sequence.Trigger.UnSubscribeTrigger();
}

void PressPlay(Driver& driver) {
    driver.Tap("play");
    driver.UntilScene("MainAccessScene");
    CloseAllPopups(driver);
}

}  // namespace

void SkipTheTutorial() {
    auto* account = player::PlayerProfile::Instance();
    for (auto& narrative : shell::GameConfig::NarrativesConfig().Narratives) MarkAsSeen(narrative);
    for (auto& box : shell::GameConfig::GodBoxConfig().GodBoxes) MarkAsSeen(box);
    account->IncrementTriggerTimesSeen("LastFTUE");
    account->SetPlayedFtueScenes(static_cast<int>(shell::GameConfig::FTUEGames().Games.size()));
    // Saves after the counts and the number of played scenes are set, so that the save can include
    // them.
    account->PartialSave();
    progression::MissionsManager::Instance()->SetNextChapter(player::StaffDojo::VantorZel);
}

bool AnswerFirstScreens(Driver& driver) {
    if (driver.CanTap("confirmAge")) {
        for (const char* control : {"day", "day.1", "month", "month.1", "year", "year.30", "confirmAge"}) {
            driver.Tap(control);
        }
    }
    for (const char* control : {"acceptPrivacy", "permissionAllow", "signInAccept"}) {
        if (driver.CanTap(control)) driver.Tap(control);
    }
    return driver.IsShown("play");
}

void PassFirstScreens(Driver& driver) {
    // The condition does work as well as test: each time it is asked, it answers whatever screen
    // has come up, so the screens may appear in any order or not at all.
    driver.Until([&] { return AnswerFirstScreens(driver); }, "the Play button", 120);
}

void StartAsVeteran(Driver& driver, const std::string& name) {
    PassFirstScreens(driver);
    // Has to come after the first screens, when the game is loaded, and before Play is pressed, so
    // that entering the home screen does not start the story.
    SkipTheTutorial();
    const engine::Pending named;
    player::PlayFabManager::Instance()->UpdateDisplayName(name, named.Resolver());
    // The name is stored asynchronously; Play waits for it so that the home screen opens with the
    // name in place.
    driver.Until([&] { return named.IsDone(); }, "the name to be stored");
    PressPlay(driver);
}

void ReturnHome(Driver& driver) {
    PassFirstScreens(driver);
    PressPlay(driver);
}

void CloseAllPopups(Driver& driver) {
    constexpr double kUntilTheNextOpens = 1;
    // A shared server answers in its own time, and an entry's offers open only once its answers are in.
    const auto answered = [] { return !platform::BackendClient::Instance().IsBusy(); };
    // Closing one pop-up can bring up the next, and a late answer can open more. So the loop ends
    // only when, a moment after closing, no additive scene is active and the server owes nothing.
    do {
        driver.Until(answered, "the server's answers", 600);
        tools::TransitionManager::Instance()->CloseAllAdditiveScenes();
        driver.Wait(kUntilTheNextOpens);
    } while (tools::SceneFlowHandler::IsAdditiveSceneActive() || !answered());
}

void FinishReveals(Driver& driver) {
    const auto revealing = [&] { return driver.HasScene("RewardsScreen") || driver.HasScene("RewardsGachaScreen"); };
    // Waits for the first reveal to open; otherwise the next wait would find none and end at once.
    driver.Until(revealing, "a reveal");
    driver.Until(
        [&] {
            // Gives the last tap time to act, so that the same button is not tapped again on each
            // frame.
            driver.Wait(0.5);
            if (!revealing()) return true;
            if (driver.CanTap("continue")) {
                driver.Tap("continue");
            } else if (driver.CanTap("pack")) {
                driver.Tap("pack");
            }
            return false;
        },
        "the reveals to end", 5);
}

bool PlayRound(Driver& driver) {
    driver.Until([&] { return driver.CanTap("accept") || driver.IsShown("verdict"); }, "a round or the verdict", 600);
    if (driver.IsShown("verdict")) return false;
    driver.Wait(1);
    for (const Control& control : TouchableControls()) {
        // Asks about `accept` before each card, since the selection may end while the cards are
        // being tapped.
        if (control.name.starts_with("card.") && driver.CanTap("accept")) driver.TapAt(control.point);
    }
    if (driver.CanTap("accept")) driver.Tap("accept");
    // Without this wait the next call could find the same button still there and count one round
    // twice.
    driver.Until([&] { return !driver.CanTap("accept"); }, "the selection to end");
    return true;
}

std::string PlayFight(Driver& driver) {
    while (PlayRound(driver)) {
    }
    driver.Wait(0.5);  // It fades in.
    return driver.TextOf("verdict");
}

}  // namespace support
