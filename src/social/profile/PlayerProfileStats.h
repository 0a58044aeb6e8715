/*
 * Declares six number labels, each paired with a caption label, which the look supplies and Init
 * fills together.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

namespace social {

/// The profile screen's block of numbers, each with the words under it in the form that agrees with it.
class PlayerProfileStats : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* fightsWon MEMBER _fightsWon REQUIRED)
    Q_PROPERTY(engine::Label* fightsLost MEMBER _fightsLost REQUIRED)
    Q_PROPERTY(engine::Label* studentsUnlocked MEMBER _studentsUnlocked REQUIRED)
    Q_PROPERTY(engine::Label* vantorChaptersCompleted MEMBER _vantorChaptersCompleted REQUIRED)
    Q_PROPERTY(engine::Label* sorelChaptersCompleted MEMBER _sorelChaptersCompleted REQUIRED)
    Q_PROPERTY(engine::Label* leagueReached MEMBER _leagueReached REQUIRED)
    Q_PROPERTY(engine::Label* fightsWonCaption MEMBER _fightsWonCaption REQUIRED)
    Q_PROPERTY(engine::Label* fightsLostCaption MEMBER _fightsLostCaption REQUIRED)
    Q_PROPERTY(engine::Label* studentsUnlockedCaption MEMBER _studentsUnlockedCaption REQUIRED)
    Q_PROPERTY(engine::Label* vantorChaptersCompletedCaption MEMBER _vantorChaptersCompletedCaption REQUIRED)
    Q_PROPERTY(engine::Label* sorelChaptersCompletedCaption MEMBER _sorelChaptersCompletedCaption REQUIRED)
    Q_PROPERTY(engine::Label* leagueReachedCaption MEMBER _leagueReachedCaption REQUIRED)

public:
    // Writes to all twelve labels without a null check, so the look must have set them first. It
    // reads the values once; call it again to show newer ones.
    void Init();

private:
    // The numbers. These are plain pointers that own nothing and do not turn null if a label is
    // destroyed.
    engine::Label* _fightsWon = nullptr;
    engine::Label* _fightsLost = nullptr;
    engine::Label* _studentsUnlocked = nullptr;
    engine::Label* _vantorChaptersCompleted = nullptr;
    engine::Label* _sorelChaptersCompleted = nullptr;
    engine::Label* _leagueReached = nullptr;
    // The captions, one for each number above and in the same order. A new number needs its
    // caption, two properties and a line in Init.
    engine::Label* _fightsWonCaption = nullptr;
    engine::Label* _fightsLostCaption = nullptr;
    engine::Label* _studentsUnlockedCaption = nullptr;
    engine::Label* _vantorChaptersCompletedCaption = nullptr;
    engine::Label* _sorelChaptersCompletedCaption = nullptr;
    engine::Label* _leagueReachedCaption = nullptr;
};

}  // namespace social
