#pragma once

#include "fight/face/CardUIPresenter.h"
#include "progression/card_grid/CardCollectionItemData.h"
#include "progression/collection/HoldableButton.h"
#include "tools/lists/PoolingScrollRectElement.h"

namespace progression {

/// A card of the deck editor's grid.
class CardCollectionItem : public tools::PoolingGridElement<CardCollectionItemData, HoldableButton> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* presenter MEMBER _cardUIPresenter REQUIRED)
    /// The card's id and class number, by which the tutorial finds it: "Jab.0".
    Q_PROPERTY(QString cardKey MEMBER _cardKey NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER _isNew NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY changed)
    Q_PROPERTY(int unlockLevel READ UnlockLevel NOTIFY changed)
    Q_PROPERTY(QColor unlockBeltColor MEMBER _unlockBeltColor NOTIFY changed)

public:
    /// Drawing a new card shows its mark this once, and saves it as seen.
    void Setup(int placement, const std::vector<CardCollectionItemData>& allData) override;
    Q_INVOKABLE void GoToLevelUp();

signals:
    void changed();

protected:
    void Tapped() override;
    void Hold() override;

private:
    int UnlockLevel() const { return _data.lvlToUnlock; }
    void ResetCardUI();

    fight::CardUIPresenter* _cardUIPresenter = nullptr;
    CardCollectionItemData _data;
    QString _cardKey;
    QColor _unlockBeltColor;
    bool _isNew = false;
    bool _locked = false;
};

}  // namespace progression
