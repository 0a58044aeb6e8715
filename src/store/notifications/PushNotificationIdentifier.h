/*
 * Gives each kind of push notification a fixed number, from 0 to 6.
 */
#pragma once

#include "protocol/json/Json.h"

namespace store {

NAMED_ENUM(PushNotificationIdentifier, DailyRefresh = 0, SeasonPassRefresh = 1, TournamentEnter = 2,
           TournamentFight = 3, TournamentClaim = 4, PlayReminder = 5, SpecialOfferReminder = 6)

}  // namespace store
