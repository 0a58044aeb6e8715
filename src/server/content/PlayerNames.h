#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Why a player may not go by this name, for the refusal; nothing when they may. A name is 1 to 25 characters of
/// UTF-8 with a letter or a digit among them, and holds no character that shows as nothing or moves the text around
/// it: no control, format or separator character but the plain space, and none that is unassigned or private.
std::optional<std::string> WhyNameIsRefused(std::string_view name);

/// The form in which names that look alike are equal: case folded, taken to Unicode's confusable skeleton, and folded
/// again, since a skeleton may hold capitals (a zero reads as "O").
std::string NameSkeleton(std::string_view name);

}  // namespace server
