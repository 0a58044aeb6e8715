/*
 * Holds the publisher's site, contact, legal and advertising values as text, with one shared
 * instance for all readers.
 */
#pragma once

#include <string>

#include "protocol/json/Json.h"

namespace store {

/// What a publisher fills in, in content/data/StoreSettings.json.
struct StoreSettings {
    std::string storeSite;
    std::string contactEmail;
    std::string privacyURL;
    std::string tosURL;
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;

    static const StoreSettings& Get();
};
// A new field must be added to this list too, or reflection does not see it.
BOOST_DESCRIBE_STRUCT(StoreSettings, (),
                      (storeSite, contactEmail, privacyURL, tosURL, rewardedAdUnit, interstitialAdUnit))

}  // namespace store
