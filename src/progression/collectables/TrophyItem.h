#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "tools/lists/SimpleItem.h"

namespace progression {

/// A cell of a trophy grid: the trophy, its name and how many of it the player has won.
class TrophyItem : public tools::SimpleImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* nameLabel MEMBER _text REQUIRED)
    Q_PROPERTY(engine::Label* amountLabel MEMBER _amount REQUIRED)

public:
    void Setup(int placement, const std::vector<tools::SimpleItemData>& allData) override;

private:
    engine::Label* _text = nullptr;
    engine::Label* _amount = nullptr;
};

}  // namespace progression
