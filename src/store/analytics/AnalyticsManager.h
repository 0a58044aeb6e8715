#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "player/save/SaveOwner.h"
#include "protocol/time/DateTime.h"
#include "store/analytics/AnalyticsEvent.h"
#include "tools/services/Singleton.h"

namespace store {

/// The way out for every analytics and attribution event. `GameplayEvents`, `GeneralEvents` and `MonetizationEvents`
/// decide their names and parameters.
class AnalyticsManager : public engine::Component, public tools::Singleton<AnalyticsManager>, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* c_iapCurrencyCode = "USD";

    AnalyticsManager();
    ~AnalyticsManager() override;

    /// Once, before the saved game loads. Events are sent whether or not it has finished.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void SendEventToFirebase(const std::string& name, const AnalyticsEvent& event = {});
    void SendPurchaseEventToFirebase(double price);
    void SendEventToAppsFlyer(const std::string& name, const AttributionParameters& parameters = {});

    /// Notes a real-money purchase made now and returns its number, from 1.
    int RecordPurchase();
    void RecordFunnelStep(int step);

private:
    struct Triggers;

    void RegisterAnalytics();

    bool _isInitialized = false;
    std::unique_ptr<Triggers> _triggers;

    int _lastFtueEventReported = -1;
    SAVED(_lastFtueEventReported);
    std::vector<protocol::DateTime> _datesIapsPurchased;
    SAVED(_datesIapsPurchased);
    // Stored games hold these three; nothing changes them.
    int _lastFtueStep = 0;
    SAVED(_lastFtueStep);
    protocol::DateTime _lastFtueTime;
    SAVED(_lastFtueTime);
    bool _facebookEventSend = false;
    SAVED(_facebookEventSend);
};

}  // namespace store
