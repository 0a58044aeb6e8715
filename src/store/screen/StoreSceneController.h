#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <map>
#include <vector>

#include "store/screen/StoreItem.h"
#include "store/screen/StoreSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace store {

class PlayFabStoreInfo;
class StoreSection;

/// The store: a home page, a tab per category and the featured offer. Its tiles are made anew at every opening, each
/// tab's as it is first shown.
class StoreSceneController : public tools::SceneControllerOf<StoreSceneModel>, public tools::IFocusableSceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* bigStoreItemTemplate MEMBER _bigStoreItemTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* smallStoreItemTemplate MEMBER _smallStoreItemTemplate REQUIRED)
    Q_PROPERTY(store::StoreItem* featuredItem MEMBER _featuredItem REQUIRED)
    Q_PROPERTY(store::StoreItem* seasonPassItem MEMBER _seasonPassItem REQUIRED)
    /// Shown once laid out; ready, and so tappable, once the backend has the balances.
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER _vipEnabled NOTIFY changed)
    Q_PROPERTY(bool vipMember MEMBER _vipMember NOTIFY changed)
    /// Categories go by name. `tabs` holds those that have tiles.
    Q_PROPERTY(QString currentCategory READ CurrentCategoryName NOTIFY currentCategoryChanged)
    Q_PROPERTY(QStringList tabs MEMBER _tabs NOTIFY tabsChanged)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnFocusEnter() override;
    void OnExit() override;

    void DisplayCategory(StoreCategories category);
    Q_INVOKABLE void DisplayCategory(const QString& name);
    Q_INVOKABLE void GoToSubscription();
    QString CurrentCategoryName() const { return QString::fromStdString(protocol::EnumName(_currentCategory)); }

signals:
    void changed();
    void tabsChanged();
    void currentCategoryChanged();

private:
    void RefreshFeatureItem();
    void ConfigureSeasonPassItem();
    bool HasTiles(StoreCategories category) const;
    void MakeTiles(StoreCategories category);
    void AddTile(const std::shared_ptr<PlayFabStoreInfo>& info);
    void InitTile(StoreItem& tile, std::shared_ptr<PlayFabStoreInfo> info, std::function<void()> expired = {});
    void ShowSideTile();
    void NewItemSelected(const StoreItem* selected);
    void HideViewsBelow();

    QQmlComponent* _bigStoreItemTemplate = nullptr;
    QQmlComponent* _smallStoreItemTemplate = nullptr;
    StoreItem* _featuredItem = nullptr;
    StoreItem* _seasonPassItem = nullptr;
    StoreItem* _starterPackItem = nullptr;
    std::vector<StoreItem*> _instantiatedItems;
    std::map<StoreCategories, StoreSection*> _itemsContainers;
    std::map<StoreCategories, std::vector<std::shared_ptr<PlayFabStoreInfo>>> _tilesToMake;
    std::vector<QPointer<QQuickItem>> _hiddenViews;

    StoreCategories _currentCategory = StoreCategories::Offer;
    QStringList _tabs;
    bool _shown = false;
    bool _ready = false;
    bool _vipEnabled = false;
    bool _vipMember = false;  // Whose way to the VIP screen is no offer.
    bool _displayFeaturedItem = false;
    bool _displaySeasonPass = false;
};

}  // namespace store
