/*
 * Carries out whole errands in the running game, such as a fight, a purchase or a room upgrade, by
 * tapping controls by name. An errand opens its screen, makes its choice and ends with Settle,
 * which leaves the home screen or the building uncovered for the next one. The room errands first
 * drag the building about until the control they need can be touched. A tap or wait that cannot be
 * done ends the errand with a DriverError.
 */
#include "support/Errands.h"

#include "engine/core/Objects.h"
#include "fight/fighters/CardController.h"
#include "progression/missions/MissionsManager.h"
#include "support/Drills.h"
#include "support/Navigation.h"
#include "support/Tactics.h"

namespace support {
namespace {

/// About what a person takes over a hand.
constexpr double kThinkingSeconds = 4;

void PlayHand(Driver& driver, std::optional<fight::CardType> favoured) {
    // Keyed by card, because ChooseCards answers with cards while a tap needs the place of a
    // control. Only what can be touched now gets in, and at() below throws for a chosen card that
    // did not.
    std::map<const fight::FightCard*, fight::CardController*> hand;
    for (const Control& control : TouchableControls()) {
        auto* view = qobject_cast<fight::CardController*>(control.item);
        if (view && control.name.starts_with("card.")) hand[&view->Card()] = view;
    }
    if (hand.empty()) return;
    for (const fight::FightCard* card : ChooseCards(hand.begin()->first->Owner(), favoured)) {
        driver.TapAt(engine::CentreOf(hand.at(card)));
        driver.Wait(0.4);
    }
}

void OpenMovesOf(Driver& driver, const std::string& student, fight::CardClass colour) {
    TapInTurn(driver, {driver.HasScene("MainAccessScene") ? "home.deck" : "deck", "student." + student, "movesTab",
                       fmt::format("colour{}", static_cast<int>(colour))});
}

std::string CardKey(const std::string& cardID, fight::CardClass colour) {
    return fmt::format("{}.{}", cardID, static_cast<int>(colour));
}

/// Drags a control that is laid out but off the screen towards the middle, the way it turns out to move.
void PullIntoView(Driver& driver, const std::string& control, QPointF middle) {
    // The first guess is that the view follows the finger: for a control 800 to the right of the
    // middle the way is cut to 500, and the finger goes from 960 to 460. If the control ends up
    // farther away, the sign turns and the next drag goes the other way.
    double sense = 1;
    for (int drags = 0; drags < 10 && !driver.CanTap(control); ++drags) {
        const auto items = VisibleItems(control);
        if (items.empty()) return;
        const QPointF away = engine::CentreOf(items.back()) - middle;
        driver.Drag(middle,
                    middle - sense * QPointF(std::clamp(away.x(), -500.0, 500.0), std::clamp(away.y(), -260.0, 260.0)));
        driver.Wait(0.8);
        const auto after = VisibleItems(control);
        if (after.empty()) return;
        const QPointF now = engine::CentreOf(after.back()) - middle;
        if (now.manhattanLength() > away.manhattanLength()) sense = -sense;
    }
}

/// Drags the view over the building, towards the control or else row by row, until the control can be touched.
void LookFor(Driver& driver, const std::string& control) {
    const QPointF middle(960, 520);
    PullIntoView(driver, control, middle);
    const QPointF left(500, 0), up(0, 260);
    // Pulls of 500 cross a row from side to side, four pulls of 260 change rows, and four opposite
    // ones lead back. Where the view stops at an edge on the way out, the way back reaches past
    // the row it began on.
    const QPointF sweep[] = {left, -left, -left, up,  left,  left,  up,  -left, -left,
                             up,   left,  left,  up,  -left, -left, -up, left,  left,
                             -up,  -left, -left, -up, left,  left,  -up, -left, -left};
    for (const QPointF pull : sweep) {
        // Running out of pulls is no error here: the tap that follows in the caller fails instead.
        if (driver.CanTap(control)) return;
        driver.Drag(middle, middle + pull);
        driver.Wait(0.8);
    }
}

void TapInRoom(Driver& driver, const std::string& room, const std::string& control) {
    const std::string name = fmt::format("room.{}/{}", room, control);
    LookFor(driver, name);
    TapInTurn(driver, {name});
}

}  // namespace

void Fight(Driver& driver, const std::string& mode, const std::string& student,
           std::optional<fight::CardType> favoured) {
    GoHome(driver);
    TapInTurn(driver, {"home.fight", "mode." + mode, "student." + student});
    const auto isOver = [&] { return driver.IsShown("verdict"); };
    const auto nextRound = [&] {
        // Allows 600 seconds, since the round before has to be played out first. If both are on
        // show, the verdict wins and ends the loop.
        driver.Until([&] { return driver.CanTap("accept") || isOver(); }, "a round or the verdict", 600);
        return !isOver();
    };
    while (nextRound()) {
        driver.Wait(kThinkingSeconds);
        PlayHand(driver, favoured);
        // The selection may have ended while the hand was played. TapAny then does nothing, where
        // Tap would throw.
        TapAny(driver, {"accept"});
        // Without this wait the loop could find the same button again and play the hand twice.
        driver.Until([&] { return !driver.CanTap("accept"); }, "the selection to end");
    }
    Settle(driver);
}

void ClaimMissions(Driver& driver) {
    const auto& missions = *progression::MissionsManager::Instance();
    TapInTurn(driver, {"missions"});
    while (missions.GetTotalMissionsReadyToClaim() > 0) {
        TapInTurn(driver, {"claim"});
        // Rewards may cover the missions after a claim, so the next claim waits until that scene
        // is on top again.
        GoOnUntil(
            driver, [&] { return driver.Scenes().back() == "MissionsScene"; }, "the missions");
    }
    Settle(driver);
}

void BuyInTheStore(Driver& driver, const std::string& tab, const std::string& itemID) {
    TapInTurn(driver, {driver.HasScene("MainAccessScene") ? "home.store" : "store", "tab." + tab, "buy." + itemID});
    // Without a confirm button to touch, TapAny just goes on. The temporary string lives until the
    // call returns, which keeps its c_str() valid.
    TapAny(driver, {("confirm." + itemID).c_str()});
    driver.UntilScene(itemID.starts_with("pack.") ? "RewardsGachaScreen" : "RewardsScreen");
    Settle(driver);
}

void LevelUpStudent(Driver& driver, const std::string& student) {
    TapInTurn(driver, {"students", "student." + student, "StudentInfoScreen/levelUp", "confirm", "continue"});
    Settle(driver);
}

void LevelUpCard(Driver& driver, const std::string& student, const player::CardState& card) {
    OpenMovesOf(driver, student, card.cardClass);
    TapInTurn(driver, {"card." + CardKey(card.cardID, card.cardClass) + "/upgrade", "CardLevelUpInfo/levelUp"});
    Settle(driver);
}

void SwapCard(Driver& driver, const std::string& student, const player::CardState& out, const std::string& in) {
    OpenMovesOf(driver, student, out.cardClass);
    TapInTurn(driver, {"deck." + CardKey(out.cardID, out.cardClass), "card." + CardKey(in, out.cardClass), "saveDeck"});
    Settle(driver);
}

void BuildRoom(Driver& driver, const std::string& room) {
    TapInRoom(driver, room, "build");
    TapInTurn(driver, {"BottomPopUp/accept"});
    Settle(driver);
}

void StaffRoom(Driver& driver, const std::string& room, const std::string& student) {
    TapInRoom(driver, room, "assign");
    TapInTurn(driver, {"student." + student, "confirm"});
    Settle(driver);
}

void CollectFromRoom(Driver& driver, const std::string& room, bool byMiniGame) {
    TapInRoom(driver, room, "claim");
    TapInTurn(driver, {byMiniGame ? "SimpleOptionPopUp/ok" : "SimpleOptionPopUp/cancel"});
    if (byMiniGame) {
        driver.Tap("startMiniGame");
        PlayDrill(driver);
    }
    Settle(driver);
}

void StartRoomUpgrade(Driver& driver, const std::string& room) {
    TapInRoom(driver, room, "select");
    TapInTurn(driver, {"roomMenu/upgrade", "RoomLevelUpInfo/accept"});
    Settle(driver);
}

void ClaimRoomUpgrade(Driver& driver, const std::string& room) {
    TapInRoom(driver, room, "claimUpgrade");
    if (driver.HasScene("RewardSkinScreen")) {
        // Kept in a variable, because `skin` points into it until the last tap.
        const auto controls = TouchableControls();
        const auto skin =
            std::ranges::find_if(controls, [](const auto& each) { return each.name.starts_with("skin."); });
        if (skin == controls.end()) throw Stranded(driver, "with no skin to choose");
        TapInTurn(driver, {skin->name, "apply"});
    }
    Settle(driver);
}

void BuyFloor(Driver& driver) {
    LookFor(driver, "expansion/offer");
    TapInTurn(driver, {"expansion/offer", "ExpansionPopUp/accept"});
    Settle(driver);
}

}  // namespace support
