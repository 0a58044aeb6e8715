/*
 * Fetches a player's public data, puts it on the banner and slides the banner in or out. The
 * processing handle keeps a second routine from starting while one runs, and the shown flag
 * changes when a slide has ended or on a reset.
 */
#include "social/profile/ProfileBannerPopUp.h"

#include "player/backend/PlayFabManager.h"
#include "player/state/PublicProfileData.h"

namespace social {

void ProfileBannerPopUp::OpenPopUp(const std::string& playerID, const std::string& displayName) {
    if (!processing) processing = StartCoroutine(Open(playerID, displayName));
}

void ProfileBannerPopUp::ClosePopUp() {
    if (!processing) processing = StartCoroutine(Slide(false));
}

void ProfileBannerPopUp::ResetState() {
    // Stopped first, so that a slide under way cannot set the flag again after the reset.
    processing.Stop();
    _showingBanner = false;
    animator->ResetTrigger("In");
    animator->ResetTrigger("Out");
    animator->SetTrigger("Reset");
}

// The strings are taken by value because the routine can outlive the caller's references while it
// waits.
engine::Routine ProfileBannerPopUp::Open(std::string playerID, std::string displayName) {
    const engine::Pending<std::optional<player::PublicProfileData>> profile;
    player::PlayFabManager::Instance()->GetPublicData(playerID, profile.Resolver(),
                                                      [profile](const protocol::PlayFabError& error) {
                                                          player::PlayFabManager::OnPlayFabError(error);
                                                          // Resolving without a value ends the wait below, and
                                                          // the routine then leaves without sliding anything
                                                          // in.
                                                          profile.Resolve();
                                                      });
    co_await profile;
    if (!profile.Result()) co_return;
    banner->Init(displayName, *profile.Result());
    co_await Slide(true);
}

engine::Routine ProfileBannerPopUp::Slide(bool in) {
    animator->SetTrigger(in ? "In" : "Out");
    co_await engine::Until([this, in] { return animator->IsName(in ? "ProfileBannerIdle" : "ProfileBannerOff"); });
    _showingBanner = in;
}

}  // namespace social
