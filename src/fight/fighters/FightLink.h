#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "player/state/CardState.h"
#include "protocol/realtime/RoomValue.h"

namespace fight {

/// The four remote procedure calls of an online fight. Each one speaks of its sender's fighter. The events report
/// only the other player's calls: this device acts on its own deeds at once, without waiting for their echo. The
/// energy that the other player reports is not taken: this device works it out by the rules from the cards shown.
class FightLink : public QObject {
public:
    using Cards = std::vector<player::CardState>;

    explicit FightLink(QObject* parent);

    void ModifyRemoteEnergy(int energy) const;
    void AcceptSelection(const Cards& accepted, int energy, const Cards& discarded) const;
    void SendNoCardsRemaining() const;

    engine::Event<const Cards&> OnAcceptSelection;
    engine::Event<const Cards&> OnDiscardCards;
    engine::Event<> OnNoCardsRemaining;

private:
    void OnRemoteCall(const std::string& name, const protocol::RoomValue& argument, const std::string& sender);
};

}  // namespace fight
