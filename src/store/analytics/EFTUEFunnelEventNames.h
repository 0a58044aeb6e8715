#pragma once

#include "protocol/json/Json.h"

namespace store {

/// The onboarding funnel's steps. Dashboards rely on both name and number, the spelling "soral" included.
NAMED_ENUM(EFTUEFunnelEventNames, None = 0, first_open = 1, funnel_event_first_start_selected = 10,
           funnel_event_energy_tutorial = 15, funnel_event_first_fight_finished = 20, funnel_event_info_tutorial = 25,
           funnel_event_second_fight_finished = 30, funnel_event_dm_fightcards_tutorial = 35,
           funnel_event_dm_completed = 40, funnel_event_quickplay_tutorial = 45, funnel_event_completed_vantor_m03 = 50,
           funnel_event_completed_vantor_m04 = 55, funnel_event_completed_vantor_m05 = 60,
           funnel_event_completed_vantor_m06 = 65, funnel_event_completed_vantor_m07 = 70,
           funnel_event_completed_vantor_m08 = 75, funnel_event_completed_vantor_chapter01 = 110,
           tutorial_completed = 111, funnel_event_completed_soral_m01 = 140, funnel_event_completed_soral_m02 = 150,
           funnel_event_completed_soral_m03 = 160, funnel_event_completed_soral_m04 = 170,
           funnel_event_completed_soral_m05 = 180, funnel_event_completed_soral_m06 = 190,
           funnel_event_completed_soral_chapter01 = 200, funnel_event_completed_soral_chapter02 = 210,
           funnel_event_completed_soral_chapter03 = 220, funnel_event_completed_soral_chapter04 = 230,
           funnel_event_completed_soral_chapter05 = 240, funnel_event_completed_soral_chapter06 = 241,
           funnel_event_completed_soral_chapter07 = 242, funnel_event_completed_vantor_chapter02 = 250,
           funnel_event_completed_vantor_chapter03 = 260, funnel_event_completed_vantor_chapter04 = 270,
           funnel_event_completed_vantor_chapter05 = 280, funnel_event_completed_vantor_chapter06 = 281,
           funnel_event_completed_vantor_chapter07 = 282)

}  // namespace store
