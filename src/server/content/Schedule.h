#pragma once

#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace server {

/// Gives the repeating entries of a document their dates.
///
/// An array element that holds `"$repeat": {"from": DATE, "everyDays": N}` is replaced by three occurrences: the one
/// before the present one, the present one and the next. In their texts "{n}" becomes the occurrence's number,
/// "{time+2d12h}" its start plus an offset in ISO form, and "{date+2d}" the same as dd/MM/yyyy.
/// Throws `protocol::JsonError` for a rule or an offset that cannot be read.
protocol::Json ExpandSchedules(const protocol::Json& document, protocol::DateTime now);

}  // namespace server
