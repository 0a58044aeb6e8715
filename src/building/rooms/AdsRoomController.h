#pragma once

#include "building/rooms/RoomController.h"

namespace building {

/// The room that pays hard currency for watching an advert, a few times in each period.
class AdsRoomController : public RoomController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY offerChanged)
    Q_PROPERTY(bool watching MEMBER _watching NOTIFY offerChanged)
    Q_PROPERTY(QString remainingAds MEMBER _remainingAds NOTIFY offerChanged)
    Q_PROPERTY(int payout READ Payout CONSTANT)

public:
    void CheckTimedJob(bool snap) override;
    Q_INVOKABLE void WatchRoomAd();

signals:
    void offerChanged();

protected:
    /// The period ends by itself, also while adverts are left.
    bool HasTimedJob() const override { return true; }
    bool HasContextualMenu() const override { return false; }

private:
    static int Payout();
    void CheckIfCanWatchRoomAd();
    void IncreaseRoomAdsWatched();
    void RoomAdClosed();
    void RemoveAdCallbacks();

    bool _locked = false;
    bool _watching = false;
    QString _remainingAds;
};

}  // namespace building
