#pragma once

#include <QQmlComponent>

#include "engine/widgets/ScrollView.h"
#include "progression/season_pass/SeasonPassItem.h"

namespace progression {

struct SeasonPassRewardData;

/// The content of the season pass screen. Each season dresses it in its own way, as the template "{id}_Scene".
class SeasonPassSceneView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* daysContainer MEMBER _daysContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* dayTemplate MEMBER _dayTemplate REQUIRED)
    Q_PROPERTY(progression::SeasonPassItem* finalDay MEMBER _finalDay REQUIRED)

    Q_PROPERTY(QString seasonName MEMBER _seasonName NOTIFY changed)
    Q_PROPERTY(QString startingDate MEMBER _startingDate NOTIFY changed)
    Q_PROPERTY(QString endingDate MEMBER _endingDate NOTIFY changed)
    Q_PROPERTY(QString finalRewardText MEMBER _finalRewardText NOTIFY changed)
    Q_PROPERTY(QString currentDayText MEMBER _currentDayText NOTIFY changed)
    /// Empty when the pass is not on sale.
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)
    Q_PROPERTY(QString passInfo MEMBER _passInfo NOTIFY changed)
    Q_PROPERTY(bool bought MEMBER _bought NOTIFY changed)
    /// Of the day that is being held; empty while none is.
    Q_PROPERTY(QString dayTitle MEMBER _dayTitle NOTIFY changed)
    Q_PROPERTY(QString dayDescription MEMBER _dayDescription NOTIFY changed)

public:
    void Initialize(const SeasonPassRewardData& season);
    /// Offers to buy the lost days back, when the player has the pass and there are any.
    void ShowRecoveryPopUp(bool queue);

    Q_INVOKABLE void BuySeasonPass();
    Q_INVOKABLE void GoToVIP();
    Q_INVOKABLE void BackButton();

signals:
    void changed();

protected:
    void Update() override;

private:
    void DescribeSeason();
    void CreateDays();
    void DressDaysInSight();
    void RefreshDays();
    void OnSeasonPassBought();
    void ShowSeasonPassItemInfo(int dayIndex);
    void HideSeasonPassItemInfo();

    engine::ScrollView* _scrollRect = nullptr;
    QQuickItem* _daysContainer = nullptr;
    QQmlComponent* _dayTemplate = nullptr;
    SeasonPassItem* _finalDay = nullptr;

    const SeasonPassRewardData* _seasonPass = nullptr;
    std::vector<SeasonPassItem*> _rewardsPresenters;
    /// The days whose looks are still to be made, the last to be made first.
    std::vector<SeasonPassItem*> _daysToDress;
    QString _seasonName;
    QString _startingDate;
    QString _endingDate;
    QString _finalRewardText;
    QString _currentDayText;
    QString _price;
    QString _passInfo;
    QString _dayTitle;
    QString _dayDescription;
    bool _bought = false;
};

}  // namespace progression
