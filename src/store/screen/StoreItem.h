#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "store/catalogue/StoreItemInfoBase.h"

namespace tools {
class TimerLabel;
}

namespace store {

/// One tile of the store. Buying takes two taps: buy, then confirm.
class StoreItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::TimerLabel* timeLeftLbl MEMBER _timeLeftLbl REQUIRED)
    Q_PROPERTY(QString itemID MEMBER _itemID NOTIFY changed)
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed)
    Q_PROPERTY(QString image MEMBER _image NOTIFY changed)
    /// The pictures of the students that come with the item, shown in place of `image`.
    Q_PROPERTY(QStringList students MEMBER _students NOTIFY changed)
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)
    /// These four are empty when the tile has none. `contents` is the amount in a pack of one currency.
    Q_PROPERTY(QString contents MEMBER _contents NOTIFY changed)
    Q_PROPERTY(QString currencyIcon MEMBER _currencyIcon NOTIFY changed)
    Q_PROPERTY(QString previousPrice MEMBER _previousPrice NOTIFY changed)
    Q_PROPERTY(QString banner MEMBER _banner NOTIFY changed)
    Q_PROPERTY(bool expires MEMBER _expires NOTIFY changed)
    Q_PROPERTY(bool specialBorder MEMBER _specialBorder NOTIFY changed)
    /// A daily item that has been bought today.
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER _confirming NOTIFY changed)
    Q_PROPERTY(bool showingInfo MEMBER _showingInfo NOTIFY changed)

public:
    /// Replaces whatever the tile showed. Without `expired`, the tile hides itself when its offer ends.
    void Init(std::shared_ptr<StoreItemInfoBase> info, std::function<void(StoreItem*)> selected,
              std::function<void()> expired = {});
    void SetPriceLabelText(const std::string& text);

    Q_INVOKABLE void OnPressBuy();
    Q_INVOKABLE void OnPressConfirm();
    Q_INVOKABLE void OnPressCancel();
    Q_INVOKABLE void ToggleInfo(bool shown);

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    void ShowPrices();
    void ShowSeason();
    void OnPurchaseComplete(bool success);
    void ConfirmProcess();
    void PayWithCurrency();

    tools::TimerLabel* _timeLeftLbl = nullptr;
    std::shared_ptr<StoreItemInfoBase> _myInfo;
    std::function<void(StoreItem*)> _onSelected;
    QString _itemID;
    QString _name;
    QString _description;
    QString _image;
    QStringList _students;
    QString _contents;
    QString _price;
    QString _currencyIcon;
    QString _previousPrice;
    QString _banner;
    bool _expires = false;
    bool _specialBorder = false;
    bool _locked = false;
    bool _confirming = false;
    bool _showingInfo = false;
};

}  // namespace store
