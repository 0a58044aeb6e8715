#pragma once

#include <QColor>

#include "fight/face/CardUIPresenter.h"
#include "progression/reveal/RewardRevealItem.h"

namespace progression {

/// A cosmetic, whose picture and name follow from its id. In both formats {0} is the id; an empty one shows nothing.
class RewardRevealItemImageName : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageAddressFormat MEMBER _imageAddressFormat)
    Q_PROPERTY(QString nameLocKeyFormat MEMBER _nameLocKeyFormat)

protected:
    void InitSpecializedData(const Reward& reward) override;

private:
    QString _imageAddressFormat = "{0}_thumbnail";
    QString _nameLocKeyFormat = "Reward.Name.{0}";
};

class RewardRevealItemAvatar : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void InitSpecializedData(const Reward& reward) override;
};

class RewardRevealItemRoomSkin : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void InitSpecializedData(const Reward& reward) override;
};

/// The caption is the student's name.
class RewardRevealItemStaffSkin : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT
    /// The student's belt in the interface's colours, for the large picture.
    Q_PROPERTY(QColor belt MEMBER _belt NOTIFY beltChanged)

signals:
    void beltChanged();

protected:
    void InitSpecializedData(const Reward& reward) override;

private:
    QColor _belt = Qt::white;
};

/// A move or a wild card, as the player now owns it.
class RewardRevealItemCard : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* cardUIPresenter MEMBER _cardUIPresenter REQUIRED)
    Q_PROPERTY(QQuickItem* newIndicator MEMBER _newIndicator REQUIRED)

protected:
    void InitSpecializedData(const Reward& reward) override;

private:
    fight::CardUIPresenter* _cardUIPresenter = nullptr;
    QQuickItem* _newIndicator = nullptr;
};

/// A new student with the signature move, which that student rehearses on their dojo's stage.
/// The caption is the dojo's name.
class RewardRevealItemStaff : public RewardRevealItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emblemKey MEMBER _emblemKey NOTIFY studentChanged)
    Q_PROPERTY(QString cardID MEMBER _cardID NOTIFY studentChanged)
    Q_PROPERTY(QString cardName MEMBER _cardName NOTIFY studentChanged)
    Q_PROPERTY(QString fighter MEMBER _fighter NOTIFY studentChanged)
    Q_PROPERTY(QString scenery MEMBER _scenery NOTIFY studentChanged)
    Q_PROPERTY(QColor belt MEMBER _belt NOTIFY studentChanged)

signals:
    void studentChanged();

protected:
    void InitSpecializedData(const Reward& reward) override;

private:
    QString _emblemKey;
    QString _cardID;
    QString _cardName;
    QString _fighter;
    QString _scenery;
    QColor _belt = Qt::white;
};

}  // namespace progression
