/*
 * Declares the handlers for title data and player data, overloads of `Serve` told apart by the
 * request's type.
 */
#pragma once

#include "protocol/backend/DataCalls.h"
#include "server/backend/CallContext.h"

namespace server {

protocol::TextTable Serve(CallContext& context, const protocol::GetTitleDataRequest& request);
protocol::TextTable Serve(CallContext& context, const protocol::GetUserDataRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::UpdateUserDataRequest& request);

}  // namespace server
