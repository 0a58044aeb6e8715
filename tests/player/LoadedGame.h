#pragma once

#include <gmock/gmock.h>

#include "player/account/PlayerProfile.h"
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "player/save/SaveDataManager.h"
#include "protocol/backend/DataCalls.h"
#include "protocol/backend/EconomyCalls.h"
#include "support/BackendTap.h"
#include "support/Veteran.h"

namespace player {

/// A new account's game, loaded and waiting at Play, with its first upload done.
class LoadedGame : public testing::Test {
protected:
    /// Long enough for the upload loop to take a turn and finish its pass.
    static constexpr double kUploadTurn = 35;

    LoadedGame() {
        backend.Attach();
        support::PassFirstScreens(game);
        Upload();
    }

    static PlayerProfile& Account() { return *PlayerProfile::Instance(); }
    static VZProfile& Progress() { return *VZProfile::Instance(); }
    static PlayFabManager& Client() { return *PlayFabManager::Instance(); }

    /// Kills the game at the end of the frame, and starts it without waiting for anything.
    void Kill(double secondsAway = 0) {
        game.Step();
        game.Restart(secondsAway);
        backend.Attach();
    }

    void Restart(double secondsAway = 0) {
        Kill(secondsAway);
        support::PassFirstScreens(game);
    }

    void SkipTutorial() {
        support::SkipTheTutorial();
        Restart();
    }

    void Upload() {
        SaveDataManager::Instance()->Flush();
        game.Wait(5);
    }

    template <class Request>
    typename Request::Result Call(const Request& request) {
        const auto reply = AskBackend(request);
        game.Until(reply.AsWait().isOver, std::string(Request::CallName));
        if (reply.Failed()) throw support::DriverError(reply.Error().Report());
        return reply.Value();
    }

    int ServerBalance(const std::string& code) {
        return Call(protocol::GetUserInventoryRequest{}).VirtualCurrency.at(code);
    }

    support::BackendTap backend;
    support::Driver game;
};

}  // namespace player
