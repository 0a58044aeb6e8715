#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "fight/rules/Fighter.h"

namespace fight {

/// One moment of a slot, for the display to act out.
struct SlotBeat {
    enum class Kind {
        Pair,  ///< The two cards that finally meet, once repeats have given way to their copies. Either may be null.
        Tie,   ///< Neither card acts.
        Move,  ///< `card` acts.
        Together,  ///< Two wild cards act in one movement, `card` first.
        Instant,   ///< `card` acts without a movement of its own.
    };

    Kind kind = Kind::Pair;
    FightCard* card = nullptr;
    FightCard* other = nullptr;   ///< The opposing card, if there is one.
    bool besideWildCard = false;  ///< Both cards of the slot get their turn, so neither is beaten.
    bool endsAct = false;         ///< The tutorial may speak after this beat.
    bool skippedWhenCancelled = false;
};

/// Decides who acts in one slot, and in which order. The caller takes a beat, shows it, applies it, and only then asks
/// for the next.
///
/// Several rules favour the first fighter, so both devices of an online match must pass the same one first.
class SlotResolution {
public:
    /// Whether a card has a movement of its own. It orders two wild cards, and is the same on every device.
    using HasSegment = std::function<bool(const FightCard&)>;

    SlotResolution(Fighter& first, Fighter& second, int slot, HasSegment hasSegment);

    /// Nothing once the slot is resolved or a fighter is knocked out.
    std::optional<SlotBeat> Next();
    void Apply(const SlotBeat& beat) const;
    Fighter& OpponentOf(const FightCard& card) const;

private:
    void PlanPair();
    void PlanWin(FightCard& winner, FightCard* loser);
    void PlanWildAgainstMove(FightCard& wild, FightCard& move);
    void PlanWildCards(FightCard& first, FightCard& second);

    Fighter& _first;
    Fighter& _second;
    FightCard* _firstCard;
    FightCard* _secondCard;
    HasSegment _hasSegment;
    bool _firstRepeats;
    bool _secondRepeats;
    bool _pairPlanned = false;
    std::deque<SlotBeat> _beats;
};

}  // namespace fight
