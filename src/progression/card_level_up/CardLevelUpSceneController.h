/*
 * Holds what the level-up scene binds to: two card faces, the price and the flags for the button.
 * Opening and purchase both run through ConfigureLevel, which reads the card again and ends in
 * CheckForLevelUpButton. That emits the one signal shared by the values, so they are refreshed
 * together.
 */
#pragma once

#include "engine/animator/Animator.h"
#include "fight/face/CardUIPresenter.h"
#include "progression/card_level_up/CardLevelUpModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// Shows a card at its level and at the next, and sells that level. One level for each opening.
class CardLevelUpSceneController : public tools::SceneControllerOf<CardLevelUpModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* currentLevel MEMBER _currentLevel REQUIRED)
    Q_PROPERTY(fight::CardUIPresenter* nextLevel MEMBER _nextLevel REQUIRED)
    /// Plays the level-up on the trigger "LevelUp".
    Q_PROPERTY(engine::Animator* levelUpAnimator MEMBER _levelUpAnimator REQUIRED)
    Q_PROPERTY(QString cardName MEMBER _cardName NOTIFY changed)
    Q_PROPERTY(int naturalLevel MEMBER _naturalLevel NOTIFY changed)
    Q_PROPERTY(int cost MEMBER _costValue NOTIFY changed)
    Q_PROPERTY(bool canLevelUp MEMBER _canLevelUp NOTIFY changed)
    Q_PROPERTY(bool levelledUp MEMBER _levelledUp NOTIFY changed)
    Q_PROPERTY(bool maxLevel MEMBER _maxLevel NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    Q_INVOKABLE void LevelUp();

signals:
    void changed();

private:
    // Refers to the collection's own entry, so levelling up here changes the card the player owns.
    // The model must hold a card before this is called.
    fight::CompleteCardState& Card() const { return *Model()->completeCardState; }
    void ConfigureLevel();
    engine::Routine OfferMissingCoins();
    void CheckForLevelUpButton();

    fight::CardUIPresenter* _currentLevel = nullptr;
    fight::CardUIPresenter* _nextLevel = nullptr;
    engine::Animator* _levelUpAnimator = nullptr;
    QString _cardName;
    int _naturalLevel = 1;
    // Price in soft currency; keeps its last value once the card is at its top level.
    int _costValue = 0;
    // Off until the balance has been checked, and off for good once a level has been sold.
    bool _canLevelUp = false;
    bool _levelledUp = false;
    bool _maxLevel = false;
};

}  // namespace progression
