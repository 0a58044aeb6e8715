#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "fight/cards/CardType.h"
#include "fight/config/FightModeType.h"
#include "matchmaking/wire/OpponentDeck.h"
#include "matchmaking/wire/SignedDeck.h"
#include "protocol/realtime/RoomValue.h"
#include "social/player_panel/BasicPlayerData.h"
#include "tools/services/Singleton.h"

namespace fight {
struct FightModeConfig;
class PlayerController;
}  // namespace fight

namespace platform {
class RoomsClient;
}

namespace player {
struct StaffState;
}

namespace matchmaking {

class PublishedPlayer;

/// The current match: who fights whom in which mode, how the opponent is found, and what the two clients tell each
/// other. While the match is offline nothing here touches the room service.
///
/// The search is in MatchSearch.cpp, the hand-shakes and the card deal in MatchExchange.cpp.
class MatchmakingManager : public engine::Component, public tools::Singleton<MatchmakingManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Student = std::shared_ptr<player::StaffState>;

    ~MatchmakingManager() override;

    // Finding an opponent

    /// `onMatchReady` runs once, online or against the computer; for practice before this call returns.
    void StartMatchmaking(Student selectedStaff, const fight::FightModeConfig* selectedMode,
                          std::function<void()> onMatchReady);
    /// Disconnects and stops a search in any state.
    void CancelMatchmaking();
    /// Switches the search to the computer opponent.
    void PlayOffline();
    /// Opens the fight menu for an accepted challenge. Both sides pass the same two player ids.
    void EnterFriendFight(const std::string& challenger, const std::string& challenged, bool challengerIsMe);
    void CancelFriendFight();
    /// Also tells the friend, and makes the player available again.
    void CancelChallenge();
    /// Sets up the very first scripted fight, which no search precedes.
    void ForceInitialStudents();

    // The match

    /// Null until the first search.
    const fight::FightModeConfig* SelectedMode() const { return _selectedMode; }
    void SetSelectedMode(const fight::FightModeConfig* mode) { _selectedMode = mode; }
    const Student& SelectedStudent() const { return _selectedStudent; }
    void SetSelectedStudent(Student student) { _selectedStudent = std::move(student); }
    /// Null when an online opponent named no student of the catalogue.
    Student OpponentStudent();
    social::BasicPlayerData GetBasicPlayerData(bool local);
    /// Fills `s_LocalCardBack` and `s_OpponentCardBack`.
    void GetCardBacks();
    /// The stage that the room's master chose; empty while there is none or it is not one of ours.
    std::string SelectedStage() const;
    int GetCardsAmount(fight::CardType cardType, bool isLocalPlayer) const;

    bool IsCurrentModePracticeOrFriendFight() const;
    bool PlayingAgainstAI() const { return _playOffline; }
    /// Against the computer, or without a connection.
    bool PlayingOffline() const;
    bool IsMasterClient() const;
    bool SelfDisconnected() const { return _selfDisconnected && !_playOffline; }
    bool OpponentDisconnected() const;

    // Hand-shakes. Each one that arrives is kept until it is consumed, so a peer that is ahead loses none.

    void NotifyReady();
    void NotifyRoundReady();
    void NotifyFightMoveReady();
    bool OpponentReady() const { return _opponentReady; }
    bool OpponentReadyForRound() const { return _roundHandShakes > 0; }
    bool OpponentReadyForFightMove() const { return _moveHandShakes > 0; }
    void ConsumeRoundReady();
    void ConsumeFightMoveReady();
    /// True when a wait for a hand-shake must end because none will come.
    bool HandShakeSafeCheckConditions() const;
    void NotifyFightSuccessfulyStarted() { _selfDisconnected = false; }

    // The card deal

    /// Offline the own fighter draws at once; online the opponent deals and `ReceiveCards` follows.
    void RequestCards(int amount);
    /// Checks cards that the opponent shows. On a card that it cannot hold the opponent is rejected (see below) and
    /// the answer is false: the cards must not be played.
    bool VerifyCardsPlayed(const std::vector<player::CardState>& cards, bool isLocalPlayer);
    bool EncryptionReady() const { return _encryptionReady; }
    bool DeckSigned() const { return DeckLeft() > 0; }
    int DeckLeft() const { return _signedDeck ? _signedDeck->Size() : 0; }
    int OpponentDeckLeft() const { return _opponentDeck.Left(); }
    int OpponentHandSize() const { return _opponentDeck.HandSize(); }

    // Leaving

    /// Clears the match and disconnects. With `goToBuilding` the home screen or the building opens.
    void LeaveRoom(bool goToBuilding);
    void LeaveRoomAndGoToBuilding() { LeaveRoom(true); }
    /// Disconnects and tells the player, at most once per match.
    void HandleDisconnectionPopUp(bool isOpponent);
    /// Logs what the opponent did against the rules and ends the match as if it had left.
    void RejectOpponent(const std::string& reason);

    /// Runs, instead of leaving, when the notice of the opponent's departure is acknowledged.
    std::function<void()> OnOpponentDisconnected;
    /// Runs when a disconnection notice opens.
    std::function<void()> OnDisconnectionPopup;

    QPointer<fight::PlayerController> s_localPlayer;
    QPointer<fight::PlayerController> s_remotePlayer;
    bool s_matchEnded = false;
    bool s_matchFound = false;
    bool s_playerQuit = false;
    bool s_appPaused = false;  ///< The player forfeited by staying away.
    bool s_disconnectionAlreadyHandled = false;
    std::string s_opponentTrophy;  ///< An asset key, or empty.
    int s_opponentTrophyAmount = 0;
    std::string s_LocalCardBack;  ///< Asset keys.
    std::string s_OpponentCardBack;
    std::string s_RoomName;  ///< The friend fight's room.
    std::string friendOpponentID;

protected:
    void Awake() override;

private:
    static platform::RoomsClient& Rooms();
    static PublishedPlayer OtherPlayer();
    bool IsMode(fight::FightModeType type) const;
    void DisguiseAsComputer(social::BasicPlayerData& summary);
    social::BasicPlayerData DrawComputerDisguise(const social::BasicPlayerData& own);

    engine::Routine Connect();
    engine::Routine SetupEncryptedDeck(std::vector<player::CardState> deckToEncrypt);
    engine::Routine TimeOut();
    bool IsSearchingOnline() const { return _onMatchReady && _encryptionReady && !_playOffline; }
    void JoinRoom();
    void CreateRoom();
    void TryStartGame();
    void ChooseStage(const std::string& other);
    void FallBackOnComputer();
    void CompleteSearch();
    void OnSearchFailed();
    void OnDisconnected();

    void Send(std::uint8_t eventCode, const protocol::RoomValue& content = {});
    void OnRemoteEvent(std::uint8_t eventCode, const protocol::RoomValue& content, int senderId);
    void DealToOpponent(int amount);
    void TakeDealtCards(const std::vector<Bytes>& signatures);

    const fight::FightModeConfig* _selectedMode = nullptr;
    Student _selectedStudent;
    Student _opponentPlayerStudent;
    social::BasicPlayerData _computerDisguise;  ///< The computer's name and looks in this match; empty before.
    bool _playOffline = false;
    bool _selfDisconnected = false;
    bool _matchUnderWay = false;

    std::function<void()> _onMatchReady;  // Set while a search runs.
    engine::RoutineHandle _connectRoutine;
    engine::RoutineHandle _timeOutRoutine;
    std::stop_source _cancelSigning;

    bool _encryptionReady = false;
    std::optional<SignedDeck> _signedDeck;
    OpponentDeck _opponentDeck;
    std::optional<int> _requestedCards;  // Of the request that is not yet answered.
    bool _opponentReady = false;
    int _roundHandShakes = 0;
    int _moveHandShakes = 0;
};

}  // namespace matchmaking
