#pragma once

#include <QQmlListProperty>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "social/profile/PlayerProfileBanner.h"
#include "tools/lists/PoolingScrollRect.h"
#include "tools/lists/SimpleItem.h"

namespace social {

/// One list for each kind of cosmetic that the player owns. A choice goes into the public profile at once; the screen
/// saves it on leaving.
class PlayerProfileCustomization : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The lists of card backs, backgrounds, quotes, stages, frames and trophies, in this order. These, the count and
    /// the preview are given by the look once it has made them, which it may do only when they first show.
    Q_PROPERTY(QQmlListProperty<tools::PoolingScrollRect> scrollContainers READ ScrollContainers)
    Q_PROPERTY(engine::Label* totalTrophiesAmount MEMBER _totalTrophiesAmount)
    /// Shows the banner as others will see it.
    Q_PROPERTY(social::PlayerProfileBanner* preview MEMBER _preview)

public:
    void Init();
    /// Shows or hides one list, the first shown with the count and the preview.
    void ToggleScroll(bool isOn, int index);

private:
    struct Selection {
        std::string id;
        QPointer<tools::SimpleItem> view;  // It may since have been given another item to show.
    };

    QQmlListProperty<tools::PoolingScrollRect> ScrollContainers() { return {this, &_scrollContainers}; }
    void SetupList(int index);
    void OnSelectItem(int index, tools::SimpleItem* view);
    void ShowPreview();

    QList<tools::PoolingScrollRect*> _scrollContainers;
    engine::Label* _totalTrophiesAmount = nullptr;
    PlayerProfileBanner* _preview = nullptr;
    std::array<Selection, 6> _selections;
    std::array<std::vector<tools::SimpleItemData>, 6> _unmadeLists;
    std::array<bool, 6> _listsMade{};
    bool _dressed = false;
};

}  // namespace social
