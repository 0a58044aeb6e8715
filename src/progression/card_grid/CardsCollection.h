#pragma once

#include <QQmlListProperty>

#include "progression/card_grid/CardCollectionItemData.h"
#include "progression/collection/CollectionFilter.h"
#include "tools/lists/PoolingScrollRectGrid.h"

namespace progression {

/// The grid of what a student may put into the deck: their own wild cards, or the owned moves of one colour.
class CardsCollection : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeckCardGrid)  // A scene identifier has the plain name.
    Q_PROPERTY(tools::PoolingScrollRectGrid* grid MEMBER _grid REQUIRED)
    /// A filter's index is the class that it selects.
    Q_PROPERTY(QQmlListProperty<progression::CollectionFilter> colorFilters READ FilterList)
    Q_PROPERTY(bool showsWildCards MEMBER _isWildCardFilter NOTIFY tabChanged)

public:
    using CardAction = std::function<void(const fight::CompleteCardState&)>;

    void InitializeCardCollection(CardAction onCardSelected, CardAction onCardHeld);
    void OnStaffSelected(std::shared_ptr<const player::StaffState> staff);
    void ToggleWildCards(bool showWildCards);

signals:
    void tabChanged();

private:
    void ToggleColorFilter(bool isOn, int filterIndex);
    void UpdateCards();
    CardCollectionItemData EntryFor(std::shared_ptr<fight::CompleteCardState> card, int lvlToUnlock = 0) const;
    std::vector<CardCollectionItemData> WildCards() const;
    std::vector<CardCollectionItemData> MoveCards() const;
    QQmlListProperty<CollectionFilter> FilterList() { return {this, &_colorFilters}; }

    tools::PoolingScrollRectGrid* _grid = nullptr;
    QList<CollectionFilter*> _colorFilters;
    fight::CardClass _cardColorFilter = fight::CardClass::class1;
    bool _isWildCardFilter = true;
    std::shared_ptr<const player::StaffState> _selectedStaff;
    CardAction _onCardSelected;
    CardAction _onCardHeld;
};

}  // namespace progression
