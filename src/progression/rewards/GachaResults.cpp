/*
 * Queues random pack results in order of arrival and counts the requests still unanswered.
 */
#include "progression/rewards/GachaResults.h"

#include "engine/core/PerRun.h"
#include "player/backend/PlayFabManager.h"

namespace progression {

GachaResults& GachaResults::Current() {
    return engine::PerRun<GachaResults>();
}

void GachaResults::Open(const std::string& gachaID) {
    // Counted before the request goes out, so even an immediate answer finds its own entry to take
    // off. Success and failure both lower the count.
    ++Current().awaited;
    player::PlayFabManager::OpenGacha(gachaID, true, [](bool) { --Current().awaited; });
}

std::optional<RewardsBundle> GachaResults::TakeNext() {
    if (gachaRewardsStack.empty()) return std::nullopt;
    RewardsBundle next = std::move(gachaRewardsStack.front());
    gachaRewardsStack.pop_front();
    return next;
}

}  // namespace progression
