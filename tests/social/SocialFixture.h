/*
 * Starts the game at a given window size and brings it to the home screen before a social test
 * runs. The two accessors ask for the singleton at the moment of the call, so a test gets the
 * current instance instead of a pointer kept from earlier.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "social/presence/PhotonChatManager.h"
#include "support/Stranger.h"
#include "support/Veteran.h"
#include "tools/text/DialogueManager.h"

namespace social {

/// A player named "ash", past the tutorial, on the home screen.
class SocialFixture : public testing::Test {
protected:
    explicit SocialFixture(QSize window = {1920, 1080}) : game({.windowSize = window}) {}

    void SetUp() override { support::StartAsVeteran(game, "ash"); }

    static PhotonChatManager& Chat() { return *PhotonChatManager::Instance(); }
    static player::VZProfile& Progress() { return *player::VZProfile::Instance(); }

    // Ends with the wait for the scene, so a test's next tap goes to what the control has opened.
    void Open(const std::string& control, const std::string& scene) {
        game.Tap(control);
        game.UntilScene(scene);
    }

    /// Lets messages arrive and pop-ups open.
    void Settle() { game.Wait(1); }

    support::Driver game;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

}  // namespace social
