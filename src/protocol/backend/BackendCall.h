#pragma once

#include <string_view>

#include "protocol/json/Json.h"

/// Declares, inside a request record, the call that it makes and the record that answers it.
#define BACKEND_CALL(name, result)                      \
    static constexpr std::string_view CallName = #name; \
    using Result = result

namespace protocol {

/// The answer of a call that has nothing to tell.
struct EmptyResult {};
BOOST_DESCRIBE_STRUCT(EmptyResult, (), ())

}  // namespace protocol
