/*
 * Declares the account calls that `Dispatch` reaches through overload resolution on the request
 * type. They run inside the transaction and savepoint that the backend has opened, so a `Refusal`
 * thrown from one undoes its writes.
 */
#pragma once

#include "protocol/backend/AccountCalls.h"
#include "server/backend/CallContext.h"

namespace server {

// Runs without a session, so `context.playerId` is still empty on entry. It also bypasses
// `AnswerOnce`: a repeated login is carried out again and not answered from storage.
protocol::LoginResult Serve(CallContext& context, const protocol::LoginWithAndroidDeviceIDRequest& request);
protocol::PlayerProfileView Serve(CallContext& context, const protocol::GetPlayerProfileRequest& request);
protocol::RealtimeToken Serve(CallContext& context, const protocol::GetPhotonAuthenticationTokenRequest& request);
protocol::DisplayNameResult Serve(CallContext& context, const protocol::UpdateUserTitleDisplayNameRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::UpdateAvatarUrlRequest& request);
protocol::AccountInfo Serve(CallContext& context, const protocol::GetAccountInfoRequest& request);
protocol::CombinedInfo Serve(CallContext& context, const protocol::GetPlayerCombinedInfoRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::SetProfileLanguageRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::LinkFacebookAccountRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::UnlinkFacebookAccountRequest& request);
protocol::EmptyResult Serve(CallContext& context, const protocol::RegisterPushDeviceRequest& request);

/// Without statistics. Refuses an unknown player.
protocol::PlayerProfileView ProfileOf(CallContext& context, const std::string& playerId);

}  // namespace server
