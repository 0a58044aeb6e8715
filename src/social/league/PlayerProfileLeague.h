#pragma once

#include "engine/core/Component.h"
#include "engine/sound/Sound.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "fight/match/EndScreenType.h"

namespace fight {
struct FightModeConfig;
}

namespace social {

/// The current league or tournament tier, the next one, and a bar between them.
class PlayerProfileLeague : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Shows a next icon even at the top.
    Q_PROPERTY(bool keepNextLeagueAlways MEMBER _keepNextLeagueAlways)
    Q_PROPERTY(engine::Label* leagueProgress MEMBER _leagueProgress REQUIRED)
    /// Without a next league, the parents of this and of `nextLeague` are hidden.
    Q_PROPERTY(engine::Slider* leagueSlider MEMBER _leagueSlider REQUIRED)
    Q_PROPERTY(engine::Picture* currentLeague MEMBER _currentLeague REQUIRED)
    Q_PROPERTY(engine::Picture* nextLeague MEMBER _nextLeague REQUIRED)
    Q_PROPERTY(engine::Label* progressTitle MEMBER _progressTitle)
    Q_PROPERTY(engine::Label* currentLeagueLbl MEMBER _currentLeagueLbl)
    Q_PROPERTY(engine::Label* nextLeagueLbl MEMBER _nextLeagueLbl)
    Q_PROPERTY(engine::Label* medals MEMBER _medals)

public:
    PlayerProfileLeague();

    /// A null mode stands for the player's medals. An `overrideStat` of 0 or more is shown in place of the present
    /// value: the results screen passes the value before the fight. The mode must outlive the routine.
    engine::Routine Init(const fight::FightModeConfig* fightMode, int overrideStat = -1, int medalsRewarded = 0,
                         fight::EndScreenType result = fight::EndScreenType::Winner);
    /// The bar is the value over the next requirement, not the share of the league's own range.
    void UpdateLeagueValue(float currentStat);
    bool RequirementReached(float currentStat) const { return currentStat >= static_cast<float>(nextLeagueReq); }

    engine::SoundSource LeagueIncreaseSFX{engine::SoundBus::Effects};

private:
    bool _keepNextLeagueAlways = false;
    engine::Label* _leagueProgress = nullptr;
    engine::Slider* _leagueSlider = nullptr;
    engine::Picture* _currentLeague = nullptr;
    engine::Picture* _nextLeague = nullptr;
    engine::Label* _progressTitle = nullptr;
    engine::Label* _currentLeagueLbl = nullptr;
    engine::Label* _nextLeagueLbl = nullptr;
    engine::Label* _medals = nullptr;
    int nextLeagueReq = 0;
};

}  // namespace social
