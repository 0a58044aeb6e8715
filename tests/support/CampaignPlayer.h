#pragma once

#include "player/staff/StaffDojo.h"
#include "support/Driver.h"

namespace support {

/// What one chapter took.
struct ChapterReport {
    static constexpr const char* kHeading = "chapter     fights  won  minutes  sittings  day  coins  gems";

    std::string chapter;
    int fights = 0;
    int won = 0;
    double minutes = 0;  ///< In front of the game.
    int breaks = 0;      ///< How often the game was put away.
    int day = 0;         ///< On which it ended; the first is 1.
    int coins = 0;       ///< Left at its end, as are the gems.
    int gems = 0;

    std::string Line() const;
};

/// Plays the campaign from the first launch as a patient person would, the dojos in turn and three sittings a day. It
/// reads the game's state as a person reads the screen, but changes it by touch alone, and spends neither money nor
/// gems outside the tutorial.
class CampaignPlayer {
public:
    explicit CampaignPlayer(Driver& game);

    bool HasChaptersLeft() const;
    /// Throws DriverError when the player is stranded, or when the chapter takes more than a week.
    ChapterReport PlayChapter();
    /// Quits, starts the game again that much later, and takes what it offers on the way to the home screen.
    void ComeBackAfter(double seconds);

private:
    void PlayTheTutorial();
    void CompleteTheChapter();
    /// Each of these does one thing, and is false when it finds nothing to do.
    bool TakeWhatIsFree();
    bool SpendOnMissions();
    bool TendARoom();
    bool GrowTheBuilding();
    bool SpendWhatIsSpare();
    bool FightOnce();
    void VisitTheRooms();
    void TakeABreak();
    double SecondsPlayed() const;

    Driver& _game;
    player::StaffDojo _dojo = player::StaffDojo::VantorZel;
    protocol::DateTime _firstLaunch;
    protocol::DateTime _sittingStart;
    protocol::DateTime _roomsVisited;
    double _secondsAway = 0;
    int _breaks = 0;
};

}  // namespace support
