#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "progression/deck/DeckManagementSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace fight {
class CardsInfo;
}
namespace player {
class StaffUIPresenter;
struct StaffData;
}  // namespace player
namespace tools {
class TabHolder;
}

namespace progression {

class CardsCollection;
class DeckCardsHandler;
class StudentSelector;

/// The deck editor: ties the student strip, the card grid and the deck list together.
class DeckManagerSceneController : public tools::SceneControllerOf<DeckManagementSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    /// The student's wild cards, then the moves.
    Q_PROPERTY(tools::TabHolder* tabsHolder MEMBER _tabsHolder REQUIRED)
    Q_PROPERTY(progression::CardsCollection* cardCollection MEMBER _cardCollection REQUIRED)
    Q_PROPERTY(progression::StudentSelector* studentSelector MEMBER _studentSelector REQUIRED)
    Q_PROPERTY(player::StaffUIPresenter* selectedStudent MEMBER _selectedStudent REQUIRED)
    Q_PROPERTY(progression::DeckCardsHandler* deckCardsHandler MEMBER _deckCardsHandler REQUIRED)
    Q_PROPERTY(fight::CardsInfo* cardsInfo MEMBER _cardsInfo REQUIRED)

public:
    static inline engine::Event<> OnDeckManagerExit;

    engine::Routine InitializeScene() override;
    void OnBack() override;
    void OnExit() override { OnDeckManagerExit(); }

private:
    void OnSelectStaff(const player::StaffData& student);
    /// Runs `onAccept` now, or once the player has agreed to drop the changes.
    void CheckForDeckNotSaved(std::function<void()> onAccept);

    tools::TabHolder* _tabsHolder = nullptr;
    CardsCollection* _cardCollection = nullptr;
    StudentSelector* _studentSelector = nullptr;
    player::StaffUIPresenter* _selectedStudent = nullptr;
    DeckCardsHandler* _deckCardsHandler = nullptr;
    fight::CardsInfo* _cardsInfo = nullptr;
};

}  // namespace progression
