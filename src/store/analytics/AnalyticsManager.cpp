/*
 * Turns analytics and attribution events into JSON objects and writes them to one platform log
 * under separate channels. When a saved game has loaded, it also subscribes the triggers that
 * report claimed missions, level-ups and onboarding steps without a direct call. Purchase dates
 * and the last funnel step are saved, so purchase numbers carry on across sessions.
 */
#include "store/analytics/AnalyticsManager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AnalyticsNames.h"
#include "player/save/SaveDataManager.h"
#include "store/analytics/GameplayEvents.h"
#include "store/analytics/UniqueEventAnalytic.h"
#include "tools/events/EventParams.h"
#include "tools/time/TimeManager.h"

namespace store {

struct AnalyticsManager::Triggers {
    std::vector<tools::GameTriggerBase> always;
    UniqueEventAnalyticConfig funnel;
};

AnalyticsManager::AnalyticsManager() : SaveOwner("AnalyticsSystem.AnalyticsManager") {}

// Defined here because the unique_ptr can only destroy `Triggers` where that type is complete.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize() {
    // A fault is logged and leaves `_isInitialized` false, but the triggers are still registered
    // after loading, and the send methods do not consult the flag.
    if (const auto fault = platform::AnalyticsLog::Check()) {
        spdlog::error("Could not resolve all Firebase dependencies: {}", *fault);
    } else {
        _isInitialized = true;
    }
    player::SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, [this] { RegisterAnalytics(); });
}

void AnalyticsManager::RegisterAnalytics() {
    using tools::GameEvents;
    using tools::GameTriggerBase;
    using Params = const tools::GeneralEventParams&;

    _triggers = std::make_unique<Triggers>();
    _triggers->always = {
        GameTriggerBase::CreateExecuteAlways(GameEvents::OnMissionClaim, "SendMissionClaimedAnalytic",
                                             [](Params) { GameplayEvents::MissionClaimedEvent(); }),
        GameTriggerBase::CreateExecuteAlways(GameEvents::OnStaffLevelUp, "SendStudentLevelUpAnalytic",
                                             [](Params params) {
                                                 GameplayEvents::StaffLevelUp(
                                                     params.Get<std::string>(tools::EventParamsConstants::StaffIDKey));
                                             }),
        GameTriggerBase::CreateExecuteAlways(GameEvents::OnCardUpgraded, "SendCardLevelUpAnalytic",
                                             [](Params) { GameplayEvents::CardLevelUp(); }),
    };
    // Subscribes the elements in place, by reference, once the vector is filled, so none is copied
    // or moved afterwards.
    for (GameTriggerBase& trigger : _triggers->always) {
        trigger.SubscribeOnConditions();
    }
    // The config must reach its final place before registration, because each funnel trigger
    // captures the address of its record.
    _triggers->funnel = engine::Assets::Read<UniqueEventAnalyticConfig>("UniqueEventAnalyticConfig");
    _triggers->funnel.RegisterUniqueAnalytics();
}

void AnalyticsManager::SendEventToFirebase(const std::string& name, const AnalyticsEvent& event) {
    auto parameters = protocol::Json::object();
    for (const auto& [key, value] : event.AllParameters) {
        // Visiting keeps the held type, so numbers reach the log as JSON numbers and not as text.
        // An event without parameters gives an empty object.
        parameters[key] = std::visit([](const auto& held) { return protocol::Json(held); }, value);
    }
    platform::AnalyticsLog::Write("analytics", name, parameters);
}

void AnalyticsManager::SendPurchaseEventToFirebase(double price) {
    namespace names = platform::analytics_names;
    SendEventToFirebase(names::EventPurchase,
                        {{{names::ParameterValue, price}, {names::ParameterCurrency, c_iapCurrencyCode}}});
}

void AnalyticsManager::SendEventToAppsFlyer(const std::string& name, const AttributionParameters& parameters) {
    auto values = protocol::Json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    platform::AnalyticsLog::Write("attribution", name, values);
}

int AnalyticsManager::RecordPurchase() {
    // The date is added before counting: with two dates stored, this purchase makes three and the
    // method returns 3.
    _datesIapsPurchased.push_back(tools::Now());
    PartialSave();
    return static_cast<int>(_datesIapsPurchased.size());
}

void AnalyticsManager::RecordFunnelStep(int step) {
    // Overwrites without comparing, so this is the step reported last, not the highest one.
    _lastFtueEventReported = step;
    PartialSave();
}

}  // namespace store
