#pragma once

#include "protocol/backend/FunctionCalls.h"
#include "server/backend/CallContext.h"

namespace server {

protocol::FunctionAnswer Serve(CallContext& context, const protocol::ExecuteCloudScriptRequest& request);

/// Whether a repeat of this call must get the first answer in place of being run again.
bool IsChanging(const protocol::ExecuteCloudScriptRequest& request);

}  // namespace server
