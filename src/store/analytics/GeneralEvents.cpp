/*
 * Reports sign-up and onboarding progress. A funnel step goes to both analytics and attribution
 * under its enum name and is then recorded as the last one reported.
 */
#include "store/analytics/GeneralEvents.h"

#include "platform/analytics/AnalyticsNames.h"
#include "store/analytics/AnalyticsManager.h"
#include "store/analytics/EFTUEFunnelEventNames.h"

namespace store {
namespace {

// Sends the step's number as text beside its name: `funnel_event_energy_tutorial` has the id "15".
void AttributeFunnelStep(EFTUEFunnelEventNames step) {
    const std::string name = protocol::EnumName(step);
    AnalyticsManager::Instance()->SendEventToAppsFlyer(name,
                                                       {{"af_success", "true"},
                                                        {"af_tutorial_id", std::to_string(static_cast<int>(step))},
                                                        {"af_tutorial_content", name}});
}

}  // namespace

void GeneralEvents::NewUniqueUserEvent() {
    AnalyticsManager::Instance()->SendEventToFirebase(platform::analytics_names::EventSignUp);
}

void GeneralEvents::FTUEFunnelByNameEvent(EFTUEFunnelEventNames step) {
    AnalyticsManager::Instance()->SendEventToFirebase(protocol::EnumName(step));
    AttributeFunnelStep(step);
    // Finishing this chapter also completes the tutorial, so one call reports two steps, 110 and
    // then 111. Only 110 is recorded below, since `TutorialCompletedEvent` records nothing.
    if (step == EFTUEFunnelEventNames::funnel_event_completed_vantor_chapter01) {
        TutorialCompletedEvent();
    }
    AnalyticsManager::Instance()->RecordFunnelStep(static_cast<int>(step));
}

void GeneralEvents::TutorialCompletedEvent() {
    AnalyticsManager::Instance()->SendEventToFirebase(platform::analytics_names::EventTutorialComplete);
    AttributeFunnelStep(EFTUEFunnelEventNames::tutorial_completed);
}

}  // namespace store
