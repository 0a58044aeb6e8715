#pragma once

#include "player/staff/StaffDojo.h"

namespace progression {

/// The condition that a chapter has been completed.
struct DojoChapter {
    player::StaffDojo Dojo = player::StaffDojo::VantorZel;
    int Chapter = 0;

    bool IsConditionMet() const;
};
BOOST_DESCRIBE_STRUCT(DojoChapter, (), (Dojo, Chapter))

}  // namespace progression
