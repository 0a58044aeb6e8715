/*
 * Declares the controller of the social screen, which ties its tabs to three panels, one for
 * friends and two for rankings. The tab ids are the link between the QML tabs and the code: a
 * tab's index is cast to an id, and the id picks the panel. The widgets and panels are assigned
 * from QML and must be set before InitializeScene uses them.
 */
#pragma once

#include "social/daily_ranking/DailyRankingController.h"
#include "social/friends/FriendsController.h"
#include "social/leaderboard/LeaderboardController.h"
#include "social/sign_in/FacebookLoginButton.h"
#include "tools/scenes/SceneController.h"

namespace social {

// The values must equal the collectionIndex of the tabs in QML, so renumbering one side alone
// opens the wrong panel.
enum class SocialTabID { Friends = 0, Leaderboard = 1, DailyRanking = 2 };

/// Friends, the medals leaderboard and the daily ranking. Every switch to a ranking loads it anew.
class SocialScreenController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    /// Holds a CollectionFilter for each SocialTabID.
    Q_PROPERTY(QQuickItem* socialScreenTabs MEMBER _socialScreenTabs REQUIRED)
    Q_PROPERTY(social::FacebookLoginButton* facebookButton MEMBER _facebookButton REQUIRED)
    Q_PROPERTY(social::FriendsController* friendsController MEMBER _friendsController REQUIRED)
    Q_PROPERTY(social::LeaderboardController* leaderboardController MEMBER _leaderboardController REQUIRED)
    Q_PROPERTY(social::DailyRankingController* dailyRankingController MEMBER _dailyRankingController REQUIRED)

public:
    engine::Routine InitializeScene() override;
    // Drops the login subscription and closes the friends panel.
    void OnExit() override;

    Q_INVOKABLE void OpenInviteAFriendPopUp();

private:
    void OnToggle(bool isOn, int index);
    // `facebookLogin` is true when a login has just succeeded, which also reloads the friends.
    void OnFriendsTab(bool facebookLogin);
    void EnableTab(SocialTabID id);

    QQuickItem* _socialScreenTabs = nullptr;
    FacebookLoginButton* _facebookButton = nullptr;
    FriendsController* _friendsController = nullptr;
    LeaderboardController* _leaderboardController = nullptr;
    DailyRankingController* _dailyRankingController = nullptr;
    // Kept so that a new switch to the daily ranking can stop the load before it.
    engine::RoutineHandle _dailyRankingLoad;
};

}  // namespace social
