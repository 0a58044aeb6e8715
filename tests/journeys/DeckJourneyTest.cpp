/*
 * Plays the deck editing screen as a player would, by taps on named items, and compares what the
 * screen shows with what the profile holds. The fixture starts a veteran's game, opens the editor
 * as a popup and reads back the deck a match would get. Accounts are reached through shared
 * instances, so a test that needs extra cards or coins grants them before it opens the screen.
 * Expected numbers come partly from fixed texts and partly from the profile itself.
 */
#include <gmock/gmock.h>

#include "engine/core/Objects.h"
#include "engine/widgets/Button.h"
#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/deck/DeckCardsHandler.h"
#include "progression/deck/DeckManagementSceneModel.h"
#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/scenes/SceneFlowHandler.h"
#include "tools/scenes/TransitionManager.h"

namespace progression {

namespace {

using fight::CardClass;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DeckEditor : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so the veteran's start is set up again
    // every time.
    DeckEditor() { support::StartAsVeteran(game); }

    void Open(const std::string& student = {}) {
        DeckManagementSceneModel model;
        model.startingStudent = student;
        tools::OpenPopup(tools::SceneIdentifier::DeckManagerScreen, model);
        game.UntilScene("DeckManagerScreen");
    }

    // Reads Tobiah's deck whichever student the screen shows, so a test that names no student in
    // Open relies on the screen starting with him.
    static std::vector<player::CardState> MatchDeck() {
        return player::VZProfile::Instance()->GetDeckForMatch("Tobiah");
    }

    support::Driver game;
};

TEST_F(DeckEditor, ASwappedCardIsSavedAndDealtAfterARestart) {
    Open();
    game.Tap("card.regenerate.3");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("The deck is full"));
    // Taking out one Jab leaves 19 of 20. The tap on the block card then adds nothing, and a deck
    // short of 20 cannot be saved.
    game.Tap("deck.Jab.0");
    game.Tap("card.block.3");
    EXPECT_EQ(game.TextOf("deckTotal"), "19/20");
    EXPECT_FALSE(static_cast<engine::Button*>(support::VisibleItems("saveDeck").front())->Interactable());

    game.Tap("movesTab");
    game.Tap("colour1");
    // A long press opens the card's details instead of adding the card, so the total must still be
    // 19.
    game.Hold("card.Cross.1", 0.8);
    game.Tap("closeCardInfo");
    EXPECT_EQ(game.TextOf("deckTotal"), "19/20");
    game.Tap("card.Cross.1");
    game.Tap("saveDeck");
    game.UntilGone("DeckManagerScreen");

    game.Restart();
    support::ReturnHome(game);
    // The number in an item's name counts classes from zero: card.Cross.1 is class2, and
    // deck.Jab.0 is class1.
    EXPECT_THAT(MatchDeck(), Contains(player::CardState("Cross", CardClass::class2, 0)));
    EXPECT_THAT(MatchDeck(), Not(Contains(player::CardState("Jab", CardClass::class1, 0))));
}

TEST_F(DeckEditor, ListsTheDeckInItsOrderAndAddsToALineStillToBeListed) {
    const auto shown = [](const player::DeckCardState& line) {
        return fmt::format("{}.{} x{}", line.cardID, static_cast<int>(line.cardClass), line.amount);
    };
    const auto rows = [&] {
        std::vector<std::string> listed;
        for (const DeckCardItem* row :
             engine::FindAllInChildren<DeckCardItem>(tools::SceneFlowHandler::GetLastScene()->Root)) {
            if (row->isVisible()) listed.push_back(shown(row->Line()));
        }
        return listed;
    };
    // This is a copy, edited below in step with the screen. The listing lambda holds it by
    // reference, so it always gives the current expectation.
    std::vector<player::DeckCardState> deck = player::VZProfile::FindOwnedStaff("Marisol")->StaffDeck();
    const auto listing = [&] {
        std::vector<std::string> lines;
        std::ranges::transform(deck, std::back_inserter(lines), shown);
        return lines;
    };
    Open("Tobiah");
    game.Tap("student.Marisol");
    // Rows are read with no wait after the tap, while the list is still being filled. A wait here
    // would let it finish and fail the next assertion.
    const std::vector<std::string> first = rows();
    ASSERT_LT(first.size(), deck.size()) << "the rows below the list come in the frames after";
    const std::vector<std::string> whole = listing();
    EXPECT_EQ(first, std::vector(whole.begin(), whole.begin() + static_cast<long>(first.size())));

    // A copy of a card whose row is still to come goes to that row.
    const player::DeckCardState removed = deck.front();
    game.Tap(fmt::format("deck.{}.{}", removed.cardID, static_cast<int>(removed.cardClass)));
    // Searches from the end, where lines are listed last, for another card of the same class as
    // the one taken out.
    const auto added = std::ranges::find_if(deck.rbegin(), deck.rend(), [&](const player::DeckCardState& line) {
        return line.cardClass == removed.cardClass && line.cardID != removed.cardID;
    });
    // base() points one past the line found, so with 8 rows showing the line's index must be at
    // least 8. If nothing was found the difference is 0 and the test stops before the iterator is
    // used.
    ASSERT_GE(added.base() - deck.begin(), static_cast<long>(rows().size()) + 1);
    engine::FindAllInChildren<DeckCardsHandler>(tools::SceneFlowHandler::GetLastScene()->Root)
        .at(0)
        ->AddCard(added->cardID, added->cardClass);
    // The amount is raised before the erase, which invalidates the iterator. Erasing the whole
    // front line matches the screen only if that line held a single copy.
    ++added->amount;
    deck.erase(deck.begin());
    game.Wait(1);
    EXPECT_EQ(rows(), listing());
}

TEST_F(DeckEditor, AsksBeforeChangesAreDropped) {
    Open("Marisol");
    game.Tap("deck.Uppercut.0");
    game.Tap("student.Tobiah");
    game.Tap("cancel");
    game.UntilGone("SimpleOptionPopUp");
    // Cancelling keeps both the student and the unsaved removal, hence 19 and not 20.
    EXPECT_EQ(game.TextOf("deckTotal"), "19/20");

    game.Tap("student.Tobiah");
    game.Tap("ok");
    game.Tap("deck.Jab.0");
    game.Wait(0.5);
    game.Back();
    game.Tap("ok");
    game.UntilGone("DeckManagerScreen");
    // The Jab was taken out but never saved, so the match deck still has it.
    EXPECT_THAT(MatchDeck(), Contains(player::CardState("Jab", CardClass::class1, 0)));
}

TEST_F(DeckEditor, TheLevelUpPanelShowsTheNumbersThatTheGridShows) {
    // A punch is stronger in the hands of a student who has levelled up; both screens show it so.
    player::VZProfile::Instance()->AddCardsToCollection(false, {{"Jab", CardClass::class1, 99}});
    player::PlayerProfile::Instance()->ModifySoftCurrency(9999);
    Open("Tobiah");
    game.Tap("movesTab");
    const std::string shown = game.TextOf("card.Jab.0/value");
    game.Tap("card.Jab.0/upgrade");
    game.UntilScene("CardLevelUpInfo");
    EXPECT_EQ(game.TextOf("CardLevelUpInfo/now/value"), shown);
}

TEST_F(DeckEditor, ACardLevelsUpForCopiesAndCoinsAndItsBadgesFollow) {
    player::PlayerProfile& account = *player::PlayerProfile::Instance();
    player::VZProfile::Instance()->AddCardsToCollection(
        false, {{"Shove", CardClass::class1, 5}, {"FlyingKick", CardClass::class1, 99}});
    const auto shove = player::VZProfile::FindOwnedCard("Shove", CardClass::class1);
    const int price = shove->NextUpgrade()->SCtoReachThisLevel;
    // The call takes a difference, not a new balance. With a price of 100 and 250 coins held it
    // adds -151, leaving 99, one coin short.
    account.ModifySoftCurrency(price - 1 - account.SoftCurrency());

    Open();
    // The badge counts the Shove although a coin is missing, so it goes by copies and not by
    // coins.
    EXPECT_EQ(game.TextOf("movesTab"), "Moves | 1");  // The kick belongs to the other dojo.
    game.Tap("movesTab");
    game.Tap("card.Shove.0/upgrade");
    game.Until([this] { return game.Scenes().size() == 4; }, "the offer of more coins");
    game.Wait(0.5);
    game.Back();
    // This makes the balance exactly the price, which is why it must be 0 after the level-up.
    account.ModifySoftCurrency(1);
    game.Tap("levelUp");
    game.Wait(1.5);
    game.Back();
    game.UntilGone("CardLevelUpInfo");

    EXPECT_EQ(shove->level, 1);
    EXPECT_EQ(account.SoftCurrency(), 0);
    EXPECT_EQ(game.TextOf("movesTab"), "Moves");
    EXPECT_THAT(game.TextOf("card.Shove.0"), HasSubstr("1/12"));

    game.Back();
    game.UntilGone("DeckManagerScreen");
    fight::CompleteCardState::OnCardUpdate();
}

}  // namespace

}  // namespace progression
