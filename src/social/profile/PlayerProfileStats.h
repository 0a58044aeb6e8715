#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

namespace social {

/// The profile screen's block of numbers.
class PlayerProfileStats : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* fightsWon MEMBER _fightsWon REQUIRED)
    Q_PROPERTY(engine::Label* fightsLost MEMBER _fightsLost REQUIRED)
    Q_PROPERTY(engine::Label* studentsUnlocked MEMBER _studentsUnlocked REQUIRED)
    Q_PROPERTY(engine::Label* vantorChaptersCompleted MEMBER _vantorChaptersCompleted REQUIRED)
    Q_PROPERTY(engine::Label* sorelChaptersCompleted MEMBER _sorelChaptersCompleted REQUIRED)
    Q_PROPERTY(engine::Label* leagueReached MEMBER _leagueReached REQUIRED)

public:
    void Init();

private:
    engine::Label* _fightsWon = nullptr;
    engine::Label* _fightsLost = nullptr;
    engine::Label* _studentsUnlocked = nullptr;
    engine::Label* _vantorChaptersCompleted = nullptr;
    engine::Label* _sorelChaptersCompleted = nullptr;
    engine::Label* _leagueReached = nullptr;
};

}  // namespace social
