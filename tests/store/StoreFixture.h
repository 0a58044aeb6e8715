/*
 * Drives the store the way a player would, by opening it on a chosen tab and buying through its
 * controls. SetUp brings the game to its starting point before each test body. A test calls
 * OpenStore before Buy, because Buy merely swipes and taps on whatever screen is up.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/embedded_server/EmbeddedLink.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "store/screen/StoreItem.h"
#include "store/screen/StoreSceneModel.h"
#include "support/AnalyticsEvents.h"
#include "support/Veteran.h"
#include "tools/scenes/TransitionManager.h"

namespace store {

/// A player past the tutorial, on the home screen.
class StoreFixture : public testing::Test {
protected:
    void SetUp() override { support::StartAsVeteran(game); }

    static player::PlayerProfile& Account() { return *player::PlayerProfile::Instance(); }
    static player::VZProfile& Progress() { return *player::VZProfile::Instance(); }
    static app::EmbeddedLink& Link() { return app::EmbeddedLink::Instance(); }

    void OpenStore(StoreCategories category) {
        StoreSceneModel model;
        model.openOnCategory = category;
        tools::OpenPopup(tools::SceneIdentifier::StoreScreen, model);
        game.UntilScene("StoreScreen");
    }

    /// Scrolls along the shelf when the item is out of sight.
    void Buy(const std::string& id) {
        // Up to four drags of 700 to the left, with a wait after each. A tile that already offers
        // its confirm button ends the search too.
        for (int swipes = 0; swipes < 4 && !game.CanTap("confirm." + id) && !game.CanTap("buy." + id); ++swipes) {
            game.Drag({1700, 500}, {1000, 500}, 1);
            game.Wait(1);
        }
        game.Tap("buy." + id);
        game.Tap("confirm." + id);
    }

    support::Driver game;
};

}  // namespace store
