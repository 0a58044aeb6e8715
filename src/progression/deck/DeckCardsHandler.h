#pragma once

#include <QQmlComponent>
#include <memory>

#include "engine/widgets/ScrollView.h"
#include "progression/deck/DeckCardItem.h"
#include "progression/deck/WorkingDeck.h"

namespace player {
struct StaffState;
}

namespace progression {

/// The deck list of the editor. It edits a copy of a student's deck and writes it back only on `Save`.
class DeckCardsHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* deckCardItemTemplate MEMBER _deckCardItemTemplate REQUIRED)
    Q_PROPERTY(engine::ScrollView* container MEMBER _container REQUIRED)
    Q_PROPERTY(QQuickItem* rowParent MEMBER _rowParent REQUIRED)
    /// Counters, "5/8".
    Q_PROPERTY(QString fightCardsAmount READ FightCardsAmount NOTIFY countsChanged)
    Q_PROPERTY(QString wildCardsAmount READ WildCardsAmount NOTIFY countsChanged)
    Q_PROPERTY(QString totalAmount READ TotalAmount NOTIFY countsChanged)
    /// These two are indexed by colour class.
    Q_PROPERTY(QStringList colorAmounts READ ColorAmounts NOTIFY countsChanged)
    Q_PROPERTY(QVariantList classColors READ ClassColors CONSTANT)
    Q_PROPERTY(bool canSave READ CanSave NOTIFY countsChanged)

public:
    /// The student who is being edited already keeps the edits.
    void Setup(std::shared_ptr<player::StaffState> staff);
    /// A refusal is told in a toast.
    void AddCard(const std::string& cardID, fight::CardClass cardClass);
    bool DeckHasChanged() const;
    /// Stores the deck if it has changed, and closes the editor.
    Q_INVOKABLE void Save();

signals:
    void countsChanged();

protected:
    void Update() override;

private:
    void MakeNextRow();
    void MakeAllRows();
    DeckCardItem* AddRow(const player::DeckCardState& line);
    void OnRemoveCard(DeckCardItem* row);

    QString FightCardsAmount() const;
    QString WildCardsAmount() const;
    QString TotalAmount() const;
    QStringList ColorAmounts() const;
    QVariantList ClassColors() const;
    bool CanSave() const { return _currentStaff && _deck.CanBeSaved(); }

    QQmlComponent* _deckCardItemTemplate = nullptr;
    engine::ScrollView* _container = nullptr;
    QQuickItem* _rowParent = nullptr;
    std::shared_ptr<player::StaffState> _currentStaff;
    WorkingDeck _deck;
    std::vector<DeckCardItem*> _rows;
    /// The lines whose rows are still to be made, the last line first.
    std::vector<player::DeckCardState> _rowsToMake;
};

}  // namespace progression
