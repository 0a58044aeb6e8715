#pragma once

#include "engine/widgets/Label.h"
#include "fight/animation/AnimationHandler.h"

namespace fight {

/// Segments that the tester plays: all in order, or `playAmountLimit` random ones.
struct AnimationSegmentGroup {
    std::string animationName;
    bool useRandom = false;
    bool useRandomPlayer = false;
    bool defaultToPlayer1 = true;
    int playAmountLimit = 3;
    std::vector<std::string> testSegmentsToPlay;  ///< Segment ids.
};
BOOST_DESCRIBE_STRUCT(AnimationSegmentGroup, (),
                      (animationName, useRandom, useRandomPlayer, defaultToPlayer1, playAmountLimit,
                       testSegmentsToPlay))

/// A developer's view that plays groups of segments one after the other, outside any fight.
class AnimationHandlerTester : public AnimationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stageAddress MEMBER _stageAddress)
    Q_PROPERTY(QString fighter1Address MEMBER _fighter1Address)
    Q_PROPERTY(QString fighter2Address MEMBER _fighter2Address)
    /// Indices into the fighters' belt table.
    Q_PROPERTY(int fighter1beltColor MEMBER _fighter1beltColor)
    Q_PROPERTY(int fighter2beltColor MEMBER _fighter2beltColor)
    /// Objects with the fields of AnimationSegmentGroup.
    Q_PROPERTY(QVariantList testSegmentGroupsToPlay MEMBER _testSegmentGroupsToPlay)
    Q_PROPERTY(bool cycle MEMBER _cycle)
    Q_PROPERTY(engine::Label* nameLabel MEMBER _nameLabel REQUIRED)
    Q_PROPERTY(engine::Label* timeLabel MEMBER _timeLabel REQUIRED)

public:
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Previous();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Turn {
        AnimationSegmentGroup group;
        std::size_t place = 0;
    };

    void ListTurns();
    void PlayTurn(std::size_t index);

    QString _stageAddress;
    QString _fighter1Address;
    QString _fighter2Address;
    int _fighter1beltColor = 0;
    int _fighter2beltColor = 0;
    QVariantList _testSegmentGroupsToPlay;
    bool _cycle = false;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    std::vector<Turn> _turns;
    std::size_t _turn = 0;
};

}  // namespace fight
